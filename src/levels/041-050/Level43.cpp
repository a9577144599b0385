// Level 43: which bay is the car parked in? Read upside down, the bays count 91, 90, 89, 88,
// then the car's bay, then 86: it is 87.
#include "core/level_script.h"
#include "toolkit/counter_pad.h"

namespace wz::game {

class Level43 : public CounterAnswerLevel<Level43> {
public:
    static constexpr int kAnswer = 87;
    static constexpr float kPassDelay = 1.5f;

    Level43() { number = 80; }
};

void register_Level43(TypeRegistry& r) {
    auto type = r.add<Level43>("Level43");
    register_counter_answer<Level43>(type.base<LevelScript>());
}

}  // namespace wz::game
