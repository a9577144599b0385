// Level 162: how many months have 28 days? Every one of them has at least that many.
#include "gesture_level.h"

namespace wz::game {

class Level162 : public GestureLevel<Level162> {
public:
    static constexpr bool kLatched = true;
};

void register_Level162(TypeRegistry& r) {
    auto type = r.add<Level162>("Level162");
    register_gesture_level<Level162>(type.base<LevelScript>());
}

}  // namespace wz::game
