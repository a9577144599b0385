// Level 140: the gun shoots only straight ahead; the target must be moved into its line.
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_animation.h"
#include "platform/engine.h"

namespace wz::game {

// Dragging and shooting meet in a single flag: each drop checks whether the target lies inside a
// fixed box, and Fire reads the result to choose between a miss and a pass. Both outcomes are
// scheduled half a second after the trigger, leaving time for the shot to show. A miss frees the
// trigger again after a full second, while a hit keeps it locked.
class Level140 : public ComponentOf<Level140, LevelScript> {
public:
    // The box in the gun's line, in anchored units, bounds included.
    static constexpr float kLineMinX = 58.f;
    static constexpr float kLineMaxX = 288.f;
    static constexpr float kLineMinY = -160.f;
    static constexpr float kLineMaxY = -40.f;
    // An anchored position to move to, not an offset from where the man stands.
    static constexpr Vec2 kRecoilTo{-262.f, -264.f};
    static constexpr float kRecoilSeconds = 0.25f;
    static constexpr float kShotSeconds = 0.5f;
    static constexpr float kReloadSeconds = 1.f;
    static constexpr float kPassDelay = 1.f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> fired;
    Ref<GameObject> target;
    Ref<GameObject> man;
    Ref<TweenAnimation> fireAnimation;  // the shot that misses
    bool isClick = false;               // a shot is under way
    bool isMoved = false;               // the target has been in the line once

    void start() override { StartContract(); }

    void OnDrag() {
        if (GameObject* m = man.get()) m->set_as_last_sibling();
    }

    // Only the drop counts, so crossing the box mid-drag does nothing: (58, -40) is in, (57, -40)
    // is out. No later drop clears the flag, so a target dragged out again is still hit.
    void OnDragEnd() {
        const GameObject* t = target.get();
        if (!t) return;
        const Vec2 p = t->rect().anchored_position();
        if (p.x >= kLineMinX && p.x <= kLineMaxX && p.y >= kLineMinY && p.y <= kLineMaxY)
            isMoved = true;
    }

    void Fire() {
        if (isClick) return;
        isClick = true;
        if (!isMoved) {
            if (TweenAnimation* shot = fireAnimation.get()) shot->restart();
            After(kShotSeconds, [this] { Wrong(); });
            // Released half a second after the cross is due, so quick taps cannot stack up misses.
            After(kReloadSeconds, [this] { isClick = false; });
            return;
        }
        // Two yoyo legs of 0.25 s, out and back, fill the 0.5 s before Correct is due.
        if (GameObject* m = man.get())
            engine()
                ->tweens()
                .move_anchored(m, kRecoilTo, kRecoilSeconds)
                .loops(2, LoopType::Yoyo)
                .owner(this);
        After(kShotSeconds, [this] { Correct(); });
    }

    // A miss is a miss every time.
    void Wrong() { ShowWrong(wrong.get()); }

    void Correct() {
        // Correct is also registered as a handler, so it can be reached without Fire; the guard
        // lets only the first call through.
        if (isPassed) return;
        isPassed = true;
        if (GameObject* f = fired.get()) f->set_active(true);
        Succeed(correct.get(), kPassDelay, PassBy::Timer, /*to_front=*/true);
    }
};

void register_Level140(TypeRegistry& r) {
    r.add<Level140>("Level140")
        .base<LevelScript>()
        .field("correct", &Level140::correct)
        .field("wrong", &Level140::wrong)
        .field("fired", &Level140::fired)
        .field("target", &Level140::target)
        .field("man", &Level140::man)
        .field("fireAnimation", &Level140::fireAnimation)
        .field("isClick", &Level140::isClick)
        .field("isMoved", &Level140::isMoved)
        .handler("OnDrag", &Level140::OnDrag)
        .handler("OnDragEnd", &Level140::OnDragEnd)
        .handler("Fire", &Level140::Fire)
        .handler("Wrong", &Level140::Wrong)
        .handler("Correct", &Level140::Correct);
}

}  // namespace wz::game
