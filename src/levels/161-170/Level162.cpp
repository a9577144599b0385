// Level 162: how many months have 28 days? Every one of them has at least that many.
#include "right_move_level.h"

namespace wz::game {

class Level162 : public RightMoveLevel<Level162> {
public:
    static constexpr bool kLatched = true;
};

void register_Level162(TypeRegistry& r) {
    auto type = r.add<Level162>("Level162");
    register_right_move_level<Level162>(type.base<LevelScript>());
}

}  // namespace wz::game
