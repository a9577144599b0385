// Level 240: the villain is safe behind the house's walls; rub the house until it burns.
#include "levels/231-240/gun_level.h"

namespace wz::game {

class Level240 : public GunLevel<Level240> {
public:
    static constexpr float kPassDelay = 1.f;
    static constexpr float kFleeDelay = 0.6f;

    Ref<GameObject> fire;
    // Drag movements still to go before the house catches fire.
    int dragNum = 100;

    void OnHouseDrag() {
        if (dragNum < 0) return;
        if (--dragNum < 0) Correct();
    }

    void Success() {
        Show(fire);
        After(kFleeDelay, [this] {
            DropVillain(/*bleeds=*/false);
            Pass(kPassDelay);
        });
    }
};

void register_Level240(TypeRegistry& r) {
    register_gun_level(r.add<Level240>("Level240"))
        .field("fire", &Level240::fire)
        .field("dragNum", &Level240::dragNum)
        .handler("OnHouseDrag", &Level240::OnHouseDrag);
}

}  // namespace wz::game
