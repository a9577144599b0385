// Level 35: a heavy box lid that only a two-finger swipe lifts; a ghost pops out.
#include "core/level_script.h"
#include "levels/031-040/held_step.h"
#include "platform/anim/tween.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/input.h"

namespace wz::game {

class Level35 : public ComponentOf<Level35, LevelScript> {
public:
    static constexpr int kFingersNeeded = 2;
    // The lid is half open this long before it swings wide and the ghost rises.
    static constexpr float kHalfOpenSeconds = 1.f;
    static constexpr float kGhostRiseY = 277.f;
    static constexpr float kGhostRiseSeconds = 0.4f;
    static constexpr float kPassDelay = 1.25f;
    // A one-finger swipe budges the box this far and drops it back: heavy, not stuck.
    static constexpr float kStrainLift = 14.f;
    static constexpr float kStrainSeconds = 0.12f;

    Ref<GameObject> correct;
    Ref<GameObject> box_Close;
    Ref<GameObject> box_Open1;
    Ref<GameObject> box_Open2;
    Ref<GameObject> ghost;
    Ref<GameObject> swipeArea;
    bool isClicked = false;

    void start() override { StartContract(); }
    // Back on screen: a success step held while away runs now (see held_step.h).
    void on_enable() override {
        LevelScript::on_enable();
        if (held_.take()) After(0, [this] { OpenWide(); });
    }

    // Armed while the first finger that went down on the box stays down.
    void update(float) override {
        const Input& in = engine()->input();
        if (in.primary_up()) isClicked = false;
        GameObject* area = swipeArea.get();
        if (in.primary_down() && area && area->rect().contains_screen_point(in.primary_position()))
            isClicked = true;
    }

    void OnSwipeEnd() {
        if (engine()->input().touch_count() != kFingersNeeded) {
            Strain();
            return;
        }
        Correct();
        Log::info("正在滑动");
    }

    void Correct() {
        if (!isClicked || isPassed) return;
        isPassed = true;
        show(box_Close, false);
        show(box_Open1, true);
        After(kHalfOpenSeconds, [this] { OpenWide(); });
    }

private:
    void Strain() {
        GameObject* box = box_Close.get();
        if (!box || !isClicked || isPassed || straining_) return;
        straining_ = true;
        const float rest = box->rect().anchored_position().y;
        engine()
            ->tweens()
            .move_anchored_y(box, rest + kStrainLift, kStrainSeconds)
            .loops(2, LoopType::Yoyo)
            .on_complete([this] { straining_ = false; })
            .owner(this);
    }

    void OpenWide() {
        if (held_.hold_if_off_screen(*this)) return;
        show(box_Open1, false);
        show(box_Open2, true);
        if (GameObject* g = ghost.get())
            engine()->tweens().move_anchored_y(g, kGhostRiseY, kGhostRiseSeconds).owner(this);
        Succeed(correct.get(), kPassDelay);
    }

    static void show(const Ref<GameObject>& ref, bool on) {
        if (GameObject* g = ref.get()) g->set_active(on);
    }

    HeldStep held_;
    bool straining_ = false;
};

void register_Level35(TypeRegistry& r) {
    r.add<Level35>("Level35")
        .base<LevelScript>()
        .field("correct", &Level35::correct)
        .field("box_Close", &Level35::box_Close)
        .field("box_Open1", &Level35::box_Open1)
        .field("box_Open2", &Level35::box_Open2)
        .field("ghost", &Level35::ghost)
        .field("swipeArea", &Level35::swipeArea)
        .field("isClicked", &Level35::isClicked)
        .handler("OnSwipeEnd", &Level35::OnSwipeEnd)
        .handler("Correct", &Level35::Correct);
}

}  // namespace wz::game
