// Level 26: a riddle with a counter: seventeen sheep, all but nine ran off; how many are left?
#include <string>

#include "core/level_script.h"
#include "toolkit/counter_pad.h"

namespace wz::game {

class Level26 : public CounterAnswerLevel<Level26> {
public:
    static constexpr float kPassDelay = 1.5f;
    static constexpr int kAnswer = 9;
};

void register_Level26(TypeRegistry& r) {
    auto type = r.add<Level26>("Level26");
    register_counter_answer<Level26>(type.base<LevelScript>());
}

}  // namespace wz::game
