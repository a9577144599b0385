// Level 11: how many eggs does the rooster lay? Count down to the only honest answer, zero.
#include "core/level_script.h"
#include "toolkit/counter_pad.h"

namespace wz::game {

class Level11 : public CounterAnswerLevel<Level11> {
public:
    static constexpr int kAnswer = 0;
    static constexpr float kPassDelay = 1.5f;

    void start() override {
        ShowNumber();
        // This level keeps whatever latch its layout came with.
        StartContract(true, /*clear_latch=*/false);
    }
};

void register_Level11(TypeRegistry& r) {
    auto type = r.add<Level11>("Level11");
    register_counter_answer<Level11>(type.base<LevelScript>());
}

}  // namespace wz::game
