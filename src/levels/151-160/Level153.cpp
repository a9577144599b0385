// Level 153: a bear hides behind the big tree with only its ears showing. The layout wires the
// ears to showCorrect and everything else in the forest to a wrong answer.
#include "levels/151-160/hands_on_level.h"

namespace wz::game {

class Level153 : public ComponentOf<Level153, HandsOnLevel> {
public:
    Ref<GameObject> bearPos;
};

void register_Level153(TypeRegistry& r) {
    register_hands_on_types(r);
    r.add<Level153>("Level153").base<HandsOnLevel>().field("bearPos", &Level153::bearPos);
}

}  // namespace wz::game
