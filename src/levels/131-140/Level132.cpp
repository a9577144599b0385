// Level 132: five apples, three taken: the three in your hand are what you have.
#include "core/level_script.h"
#include "toolkit/counter_pad.h"

namespace wz::game {

class Level132 : public CounterAnswerLevel<Level132> {
public:
    static constexpr int kAnswer = 3;
    static constexpr float kPassDelay = 1.5f;
};

void register_Level132(TypeRegistry& r) {
    auto type = r.add<Level132>("Level132");
    register_counter_answer<Level132>(type.base<LevelScript>());
}

}  // namespace wz::game
