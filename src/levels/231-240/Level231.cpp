// Level 231: aim the gun at the villain by sliding up beside it, and shoot.
#include "levels/231-240/gun_level.h"

namespace wz::game {

class Level231 : public GunLevel<Level231> {
public:
    static constexpr float kPassDelay = 1.2f;

    void Success() {
        DropVillain();
        Pass(kPassDelay);
    }
};

void register_Level231(TypeRegistry& r) {
    register_gun_level(r.add<Level231>("Level231"));
}

}  // namespace wz::game
