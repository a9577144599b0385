// Level 172: how many? Step the counter to the answer: every month of the year has a 28th day.
#include "step_counter.h"

namespace wz::game {

class Level172 : public StepCounterLevel<Level172> {
public:
    static constexpr int kAnswer = 12;
};

void register_Level172(TypeRegistry& r) {
    register_step_counter<Level172>(r.add<Level172>("Level172").base<LevelScript>());
}

}  // namespace wz::game
