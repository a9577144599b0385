// Level 206: no alarm will do; the smell does. Hold the poo under his nose.
#include "levels/201-210/sleeper_level.h"

namespace wz::game {

// A drop of shit close enough to tar starts a two-stage wake: halfHead shows at once, and WakeUp
// follows from a timer. The earphone and the hat are decoys that slide back to the places _init
// recorded at start.
class Level206 : public SleeperLevel<Level206> {
public:
    static constexpr float kStirSeconds = 1;
    static constexpr float kWakeDelay = 1;

    Ref<GameObject> earphone, shit, hat;
    Ref<GameObject> tar;
    Vec2 _initEarPos{}, _initShitPos{}, _initHatPos{};
    bool _isShit = false;

    void start() override {
        SleeperLevel::start();
        _init();
    }
    void _init() {
        _initEarPos = AnchoredOf(earphone);
        _initShitPos = AnchoredOf(shit);
        _initHatPos = AnchoredOf(hat);
    }

    void onShitDragEnd() {
        if (isPassed || _isShit) return;
        // kNearSq is compared with a squared distance, and a drop exactly at the limit still
        // slides home.
        if (SquaredDistance(shit, tar) >= kNearSq) {
            SnapBack(shit, _initShitPos);
            return;
        }
        // Latched before the timer starts, so a second drop during the kStirSeconds wait cannot
        // queue another wake.
        _isShit = true;
        Show(halfHead, true);
        Show(z2, false);
        After(kStirSeconds, [this] {
            WakeUp();
            // This delay starts only after the stir, so the two add up: 1 + 1 = 2 seconds from the
            // drop.
            showCorrect(kWakeDelay);
        });
    }
    void onHatDragEnd() {
        if (!isPassed) SnapBack(hat, _initHatPos);
    }
    void onEarDragEnd() {
        if (!isPassed) SnapBack(earphone, _initEarPos);
    }

protected:
    void update(float) override { QuickPassKey(); }
};

void register_Level206(TypeRegistry& r) {
    register_sleeper_level(r.add<Level206>("Level206"), kZz | kZ2 | kHalfHead | kWakeHead)
        .field("earphone", &Level206::earphone)
        .field("shit", &Level206::shit)
        .field("hat", &Level206::hat)
        .field("tar", &Level206::tar)
        .field("_isShit", &Level206::_isShit)
        .handler("_init", &Level206::_init)
        .handler("onShitDragEnd", &Level206::onShitDragEnd)
        .handler("onHatDragEnd", &Level206::onHatDragEnd)
        .handler("onEarDragEnd", &Level206::onEarDragEnd);
}

}  // namespace wz::game
