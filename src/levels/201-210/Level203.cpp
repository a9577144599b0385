// Level 203: a glass of water lifted over the sleeper's head does nothing until the phone is
// turned upside down and pours it on him.
#include "levels/201-210/sleeper_level.h"
#include "platform/gestures/quick_drag.h"

namespace wz::game {

// Solves in two gated steps: onWaterDragEnd accepts the glass and slides it to kOverHead, then
// update polls the tilt and calls Pour. _isMoveOut closes the first step as soon as a drop is
// accepted, and _isTop opens the second only when the slide has finished. The earphone and the hat
// take no part in the solution and slide back to the positions that _init recorded.
class Level203 : public SleeperLevel<Level203> {
public:
    static constexpr float kWakeDelay = 1.2f;
    // The glass is over his head when dropped with anchored y above kLiftedY and x below
    // kLiftedX; it then settles at kOverHead.
    static constexpr float kLiftedY = 50;
    static constexpr float kLiftedX = 200;
    static constexpr Vec2 kOverHead{-75, 403};
    static constexpr float kSettleSeconds = 0.2f;
    // The phone is upside down from this accelerometer y on.
    static constexpr float kUpsideDownY = 0.7f;
    static constexpr float kPourSeconds = 0.5f;
    // Both delays count from the end of the turn, not from each other: the falls appear 0.5, 0.6
    // and 0.7 seconds into the pour.
    static constexpr float kSecondFall = 0.1f;
    static constexpr float kThirdFall = 0.2f;

    Ref<GameObject> earphone, hat, water;
    Ref<GameObject> waterfall1, waterfall2, waterfall3;
    Vec2 _initHatPos{}, _initPhonePos{}, _initStPos{};
    bool _isMoveOut = false;
    bool _isTop = false;

    void start() override {
        SleeperLevel::start();
        _init();
    }
    void _init() {
        _initHatPos = AnchoredOf(hat);
        _initPhonePos = AnchoredOf(earphone);
        _initStPos = AnchoredOf(water);
    }

    void onEarphoneDragEnd() {
        if (!isPassed) SnapBack(earphone, _initPhonePos);
    }
    void onHatDragEnd() {
        if (!isPassed) SnapBack(hat, _initHatPos);
    }
    void onWaterDragEnd() {
        if (isPassed || _isMoveOut) return;
        GameObject* w = water.get();
        if (!w) return;
        const Vec2 at = w->rect().anchored_position();
        // Both tests are strict and both must hold: a drop at (199, 51) is accepted, while (200,
        // 51) or (199, 50) slides home.
        if (!(at.y > kLiftedY && at.x < kLiftedX)) {
            SnapBack(water, _initStPos);
            return;
        }
        // Set before the slide starts, so that another drop during it cannot snap the glass home
        // or start a second slide.
        _isMoveOut = true;
        engine()
            ->tweens()
            .move_anchored(w, kOverHead, kSettleSeconds)
            .on_complete([this] {
                // Dragging is switched off before _isTop is set, so the glass cannot be pulled
                // away while it waits for the tilt.
                if (GameObject* g = water.get())
                    if (QuickDrag* drag = g->get_component<QuickDrag>()) drag->set_enabled(false);
                _isTop = true;
            })
            .owner(this);
    }

protected:
    void update(float) override {
        // The pour does not clear _isTop, so isPassed is what keeps later frames from calling Pour
        // again.
        if (isPassed || !_isTop) return;
        const Input& input = engine()->input();
        if (input.acceleration().y >= kUpsideDownY || input.key_down("T")) Pour();
    }

private:
    void Pour() {
        // Called before the turn starts, so the 1.2 of kWakeDelay runs alongside the animation
        // instead of after it.
        showCorrect(kWakeDelay);
        GameObject* w = water.get();
        if (!w) return;
        engine()
            ->tweens()
            .rotate(w, {0, 0, 180}, kPourSeconds)
            .on_complete([this] {
                Show(water, false);
                Show(waterfall1, true);
                After(kSecondFall, [this] { Show(waterfall2, true); });
                After(kThirdFall, [this] {
                    Show(waterfall3, true);
                    WakeUp();
                });
            })
            .owner(this);
    }
};

void register_Level203(TypeRegistry& r) {
    register_sleeper_level(r.add<Level203>("Level203"), kZz | kWakeHead)
        .field("earphone", &Level203::earphone)
        .field("hat", &Level203::hat)
        .field("water", &Level203::water)
        .field("waterfall1", &Level203::waterfall1)
        .field("waterfall2", &Level203::waterfall2)
        .field("waterfall3", &Level203::waterfall3)
        .field("_isMoveOut", &Level203::_isMoveOut)
        .field("_isTop", &Level203::_isTop)
        .handler("_init", &Level203::_init)
        .handler("onEarphoneDragEnd", &Level203::onEarphoneDragEnd)
        .handler("onHatDragEnd", &Level203::onHatDragEnd)
        .handler("onWaterDragEnd", &Level203::onWaterDragEnd);
}

}  // namespace wz::game
