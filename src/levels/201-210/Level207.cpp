// Level 207: the alarm sounds only through the earphones; put them on his ears while he sleeps.
#include "levels/201-210/sleeper_level.h"

namespace wz::game {

// Compares the earphones with tar frame by frame instead of at the end of a drag, and the first
// frame within reach starts the wake: halfHead and round show, then WakeUp runs after
// kStirSeconds. The shit and the hat only slide home, and the tap that shows guang has no bearing
// on the pass.
class Level207 : public SleeperLevel<Level207> {
public:
    static constexpr float kStirSeconds = 1;
    static constexpr float kWakeDelay = 1;

    Ref<GameObject> earphone, shit, hat;
    Ref<GameObject> tar;
    Ref<GameObject> guang;
    Ref<GameObject> round;
    Vec2 _initEarPos{}, _initShitPos{}, _initHatPos{};
    bool _isSdt = false;

    void start() override {
        SleeperLevel::start();
        _init();
    }
    void _init() {
        _initEarPos = AnchoredOf(earphone);
        _initShitPos = AnchoredOf(shit);
        _initHatPos = AnchoredOf(hat);
    }

    void onSDTClk() { Show(guang, true); }
    void onShitDragEnd() {
        if (!isPassed) SnapBack(shit, _initShitPos);
    }
    void onHatDragEnd() {
        if (!isPassed) SnapBack(hat, _initHatPos);
    }
    void onSdtDragEnd() {}
    // No SnapBack here, unlike for the hat: earphones let go short of tar are not sent home.
    void onEarDragEnd() {}

protected:
    void update(float) override {
        // Tested while the finger still holds them: they work the moment they reach his ears.
        if (!isPassed && !_isSdt && SquaredDistance(earphone, tar) < kNearSq) {
            // The earphones can still be near tar on the next frame, so without this latch each
            // frame of the wait would queue another wake.
            _isSdt = true;
            Show(z2, false);
            Show(round, true);
            Show(halfHead, true);
            After(kStirSeconds, [this] {
                WakeUp();
                showCorrect(kWakeDelay);
            });
        }
        // Kept outside the test, so it is still called while the wake is pending and after the
        // pass.
        QuickPassKey();
    }
};

void register_Level207(TypeRegistry& r) {
    register_sleeper_level(r.add<Level207>("Level207"), kZz | kZ2 | kHalfHead | kWakeHead)
        .field("earphone", &Level207::earphone)
        .field("shit", &Level207::shit)
        .field("hat", &Level207::hat)
        .field("tar", &Level207::tar)
        .field("guang", &Level207::guang)
        .field("round", &Level207::round)
        .field("_isSdt", &Level207::_isSdt)
        .handler("_init", &Level207::_init)
        .handler("onSDTClk", &Level207::onSDTClk)
        .handler("onShitDragEnd", &Level207::onShitDragEnd)
        .handler("onHatDragEnd", &Level207::onHatDragEnd)
        .handler("onSdtDragEnd", &Level207::onSdtDragEnd)
        .handler("onEarDragEnd", &Level207::onEarDragEnd);
}

}  // namespace wz::game
