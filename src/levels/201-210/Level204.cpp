// Level 204: whichever curtain is opened, he rolls over to face the other; hold both open at
// once and the light wakes him.
#include "levels/201-210/sleeper_level.h"

namespace wz::game {

// Tracks the two curtains with a flag each: an enter handler sets its flag, slides the curtain
// open, turns him away and calls Wake if the other flag is already set. The exit handlers clear
// the flag and slide the curtain shut. Either order of opening therefore ends in Wake, as long as
// the first curtain is still held when the second opens.
class Level204 : public SleeperLevel<Level204> {
public:
    static constexpr float kWakeDelay = 0.1f;
    static constexpr float kSlideSeconds = 0.1f;
    // Anchored x of each curtain drawn open and closed, and where he lies facing away from it.
    static constexpr float kLeftOpenX = -509, kLeftClosedX = -158;
    static constexpr float kRightOpenX = 490, kRightClosedX = 170;
    static constexpr float kFacingRightX = 135, kFacingLeftX = -105;

    Ref<GameObject> body;
    Ref<GameObject> zm, ym;
    bool _isZm = false, _isYm = false;

    void start() override {
        SleeperLevel::start();
        StartPulse();
    }

    void onZmTrg() {
        if (isPassed) return;
        _isZm = true;
        Slide(zm, kLeftOpenX);
        Face(kFacingRightX, -1);
        // With the left curtain opened second, _isYm is still true here and he wakes; had the
        // right one been let go first, onYmTrgExit would have cleared it.
        if (_isYm) Wake();
    }
    void onZmTrgExit() {
        // Once isPassed is set the exit is ignored, so letting go leaves the curtain open.
        if (isPassed) return;
        _isZm = false;
        Slide(zm, kLeftClosedX);
    }
    void onYmTrg() {
        if (isPassed) return;
        _isYm = true;
        Slide(ym, kRightOpenX);
        Face(kFacingLeftX, 1);
        if (_isZm) Wake();
    }
    void onYmTrgExit() {
        if (isPassed) return;
        _isYm = false;
        Slide(ym, kRightClosedX);
    }

private:
    void Slide(const Ref<GameObject>& curtain, float x) {
        if (GameObject* c = curtain.get())
            engine()->tweens().move_anchored_x(c, x, kSlideSeconds).owner(this);
    }
    // Jumps him to x without a tween and overwrites the x scale, whose sign mirrors him; y and the
    // other scale axes are kept. The exit handlers do not call this, so he stays turned when a
    // curtain closes.
    void Face(float x, float scale_x) {
        GameObject* b = body.get();
        if (!b) return;
        const Vec2 at = b->rect().anchored_position();
        b->rect().set_anchored_position({x, at.y});
        Vec3 s = b->rect().local_scale();
        s.x = scale_x;
        b->rect().set_local_scale(s);
    }
    void Wake() {
        Show(zz, false);
        Show(wakeHead, true);
        showCorrect(kWakeDelay);
    }
};

void register_Level204(TypeRegistry& r) {
    register_sleeper_level(r.add<Level204>("Level204"), kZz | kWakeHead | kVib)
        .field("body", &Level204::body)
        .field("zm", &Level204::zm)
        .field("ym", &Level204::ym)
        .field("_isZm", &Level204::_isZm)
        .field("_isYm", &Level204::_isYm)
        .handler("onZmTrg", &Level204::onZmTrg)
        .handler("onZmTrgExit", &Level204::onZmTrgExit)
        .handler("onYmTrg", &Level204::onYmTrg)
        .handler("onYmTrgExit", &Level204::onYmTrgExit);
}

}  // namespace wz::game
