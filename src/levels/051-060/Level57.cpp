// Level 57: a cat pounces at one of five birds on a wire; how many stay? None: they all fly off.
#include "core/level_script.h"
#include "toolkit/counter_pad.h"

namespace wz::game {

class Level57 : public CounterAnswerLevel<Level57> {
public:
    static constexpr int kAnswer = 0;
    static constexpr float kPassDelay = 1.5f;
};

void register_Level57(TypeRegistry& r) {
    auto type = r.add<Level57>("Level57");
    register_counter_answer<Level57>(type.base<LevelScript>());
}

}  // namespace wz::game
