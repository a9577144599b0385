// Level 134: two plus two times nine is twenty: the times comes first.
#include "core/level_script.h"
#include "toolkit/counter_pad.h"

namespace wz::game {

class Level134 : public CounterAnswerLevel<Level134> {
public:
    static constexpr int kAnswer = 20;
    static constexpr float kPassDelay = 1.5f;
};

void register_Level134(TypeRegistry& r) {
    auto type = r.add<Level134>("Level134");
    register_counter_answer<Level134>(type.base<LevelScript>());
}

}  // namespace wz::game
