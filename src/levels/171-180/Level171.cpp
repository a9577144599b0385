// Level 171: how many? Step the counter to the answer: the spider and the chicken stand on ten legs between them.
#include "step_counter.h"

namespace wz::game {

class Level171 : public StepCounterLevel<Level171> {
public:
    static constexpr int kAnswer = 10;
};

void register_Level171(TypeRegistry& r) {
    register_step_counter<Level171>(r.add<Level171>("Level171").base<LevelScript>());
}

}  // namespace wz::game
