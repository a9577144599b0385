// Level 215: the honey jar stays empty until the seedling is watered: then it flowers, and a bee
// carries its nectar to the jar.
#include "levels/211-220/door_level.h"
#include "platform/gestures/quick_drag.h"

namespace wz::game {

class Level215 : public DoorLevel<Level215> {
public:
    // A can dropped above this anchored height is over the seedling's bed and pours.
    static constexpr float kPourAboveY = -250;
    // Where the can pours from, and how far it tips.
    static constexpr Vec2 kPourAt = {-143, -143};
    static constexpr float kToPourSeconds = 0.1f;
    static constexpr float kTipDegrees = 38;
    static constexpr float kTipSeconds = 0.3f;
    static constexpr float kUprightSeconds = 0.1f;
    // From the end of the tip: the water runs this long, and the bee sets off after this.
    static constexpr float kPourSeconds = 0.6f;
    static constexpr float kBeeAfter = 1.f;
    static constexpr float kBeeFlightSeconds = 1.f;
    static constexpr float kCorrectDelay = 1.f;

    Ref<GameObject> hu;
    Ref<GameObject> water;
    Ref<GameObject> grass;
    Ref<GameObject> plant;
    Ref<GameObject> zd;
    Ref<GameObject> tar;
    Ref<GameObject> zb;
    Ref<GameObject> szb;

    void start() override {
        DoorLevel::start();
        _initHuPos = AnchoredOf(hu);
    }

    void onHuDragEnd() {
        GameObject* can = hu.get();
        if (!can) return;
        if (_pouring || can->rect().anchored_position().y <= kPourAboveY) {
            if (!_pouring) SnapBack(can, _initHuPos);
            return;
        }
        // One pour: a second drop while the can is still on its way counts for nothing.
        _pouring = true;
        engine()
            ->tweens()
            .move_anchored(can, kPourAt, kToPourSeconds)
            .on_complete([this] { Tip(); })
            .owner(this);
    }

private:
    void Tip() {
        GameObject* can = hu.get();
        if (!can) return;
        if (QuickDrag* drag = can->get_component<QuickDrag>()) drag->set_enabled(false);
        if (GameObject* w = water.get()) w->set_active(true);
        engine()
            ->tweens()
            .rotate(can, {0, 0, kTipDegrees}, kTipSeconds)
            .on_complete([this] {
                After(kPourSeconds, [this] { Grow(); });
                After(kBeeAfter, [this] { SendBee(); });
            })
            .owner(this);
    }

    void Grow() {
        if (GameObject* w = water.get()) w->set_active(false);
        if (GameObject* can = hu.get()) {
            SnapBack(can, _initHuPos);
            engine()->tweens().rotate(can, {0, 0, 0}, kUprightSeconds).owner(this);
        }
        if (GameObject* g = grass.get()) g->set_active(false);
        if (GameObject* p = plant.get()) p->set_active(true);
    }

    void SendBee() {
        GameObject* bee = zd.get();
        GameObject* jar = tar.get();
        if (!bee || !jar) return;
        bee->set_active(true);
        engine()
            ->tweens()
            .move_anchored(bee, jar->rect().anchored_position(), kBeeFlightSeconds)
            .on_complete([this] {
                if (GameObject* b = zd.get()) b->set_active(false);
                if (GameObject* empty = zb.get()) empty->set_active(false);
                if (GameObject* full = szb.get()) full->set_active(true);
                showCorrect(kCorrectDelay);
            })
            .owner(this);
    }

    Vec2 _initHuPos;
    bool _pouring = false;
};

void register_Level215(TypeRegistry& r) {
    register_door_level(r.add<Level215>("Level215"))
        .field("hu", &Level215::hu)
        .field("water", &Level215::water)
        .field("grass", &Level215::grass)
        .field("plant", &Level215::plant)
        .field("zd", &Level215::zd)
        .field("tar", &Level215::tar)
        .field("zb", &Level215::zb)
        .field("szb", &Level215::szb)
        .handler("onHuDragEnd", &Level215::onHuDragEnd);
}

}  // namespace wz::game
