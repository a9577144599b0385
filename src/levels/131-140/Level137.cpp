// Level 137: five cats catch five mice in five minutes, so a hundred cats catch a hundred in five too.
#include "core/level_script.h"
#include "toolkit/counter_pad.h"

namespace wz::game {

class Level137 : public CounterAnswerLevel<Level137> {
public:
    static constexpr int kAnswer = 5;
    static constexpr float kPassDelay = 1.5f;
};

void register_Level137(TypeRegistry& r) {
    auto type = r.add<Level137>("Level137");
    register_counter_answer<Level137>(type.base<LevelScript>());
}

}  // namespace wz::game
