// Level 76: the rock far off is picked up with two fingers closing on it, then carried to the
// icebox; Mr White and Mr Black come over to look.
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/gestures/pinch.h"
#include "platform/input/input.h"
#include "ui/ui_manager.h"

namespace wz::game {

// Two routes pick the rock up, the frame-by-frame finger check in update and the OnPinchEnd
// handler, and both go through Enlarge. The pass needs isBig and isInTarget together; update polls
// the pair, so neither the drag nor the pinch handler calls Correct itself.
class Level76 : public ComponentOf<Level76, LevelScript> {
public:
    static constexpr float kWalkDelay = 0.2f;
    static constexpr float kWalkSeconds = 0.8f;
    static constexpr float kMrBlackX = 96;
    static constexpr float kMrWhiteX = 13;
    static constexpr float kPraiseDelay = 1.f;
    static constexpr float kPassDelay = 1.f;

    Ref<GameObject> correct;
    Ref<GameObject> target;
    Ref<GameObject> rock_Drag;
    Ref<GameObject> rock_Image;
    Ref<GameObject> mrWhite;
    Ref<GameObject> mrBlack;
    float inIceboxDistance = 100;
    // How much closer, in pixels, two fingers must come in one frame to pick the rock up.
    float zoonDistance = 10;
    bool isBig = false;
    bool isInTarget = false;

    void start() override { StartContract(); }

    void update(float) override {
        const Input& in = engine()->input();
        if (in.touch_count() == 2 && !isBig) {
            const Touch& a = in.touch(0);
            const Touch& b = in.touch(1);
            // Each finger's earlier place is its position minus its delta. Fingers now at x 100
            // and 300 with deltas of 8 and -8 were 216 apart and are now 200 apart, a closing of
            // 16, which beats the default 10; deltas of 5 and -5 give exactly 10 and do not.
            const float before = distance(a.position - a.delta, b.position - b.delta);
            const float now = distance(a.position, b.position);
            if (before - now > zoonDistance) Enlarge();
        }
        // Both flags can stay true on later frames, so Correct relies on its own isPassed check to
        // run once.
        if (isBig && isInTarget) Correct();
    }

    void OnDragEnd() { CheckTarget(); }
    // Only fingers that closed pick the rock up; spreading them leaves it where it lies.
    void OnPinchEnd() {
        if (isBig) return;
        const GameObject* rock = rock_Drag.get();
        const Pinch* pinch = rock ? rock->get_component<Pinch>() : nullptr;
        // A pinch too slow to pass the one-frame test in update is caught here by its total scale:
        // 0.7 picks the rock up, 1 or more does not. With no Pinch component to ask, the rock is
        // picked up as well.
        if (pinch && pinch->total_scale() >= 1) return;
        Enlarge();
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        GameObject* box = target.get();
        if (GameObject* rock = rock_Drag.get(); rock && box)
            rock->rect().set_anchored_position(box->rect().anchored_position());
        if (GameObject* w = mrWhite.get()) w->set_as_last_sibling();
        Walk(mrBlack, kMrBlackX);
        Walk(mrWhite, kMrWhiteX);
        // The walks wait 0.2 seconds and last 0.8, so they end as this 1 second delay runs out;
        // change the three times together.
        After(kPraiseDelay, [this] { Praise(); });
    }
    void Wrong(GameObject* wrong) { ShowWrong(wrong); }

private:
    // The answer is a snapshot taken when a drag ends or the rock is enlarged, so carrying the big
    // rock past the box without letting go does not count. A gap of exactly inIceboxDistance
    // counts; a missing box or rock gives false.
    void CheckTarget() {
        const GameObject* box = target.get();
        const GameObject* rock = rock_Image.get();
        isInTarget = box && rock &&
                     distance(box->rect().world_position(), rock->rect().world_position()) <=
                         inIceboxDistance;
    }

    void Enlarge() {
        if (GameObject* rock = rock_Image.get()) rock->rect().set_local_scale({1, 1, 1});
        isBig = true;
        CheckTarget();
    }

    void Walk(const Ref<GameObject>& who, float x) {
        GameObject* g = who.get();
        if (!g) return;
        engine()
            ->tweens()
            .move_anchored_x(g, x, kWalkSeconds)
            .delay(kWalkDelay)
            .on_start([g] { g->set_as_last_sibling(); })
            .owner(this);
    }

    void Praise() {
        if (Discarded() || HoldWhileOffScreen([this] { Praise(); })) return;
        Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }
};

void register_Level76(TypeRegistry& r) {
    r.add<Level76>("Level76")
        .base<LevelScript>()
        .field("correct", &Level76::correct)
        .field("target", &Level76::target)
        .field("rock_Drag", &Level76::rock_Drag)
        .field("rock_Image", &Level76::rock_Image)
        .field("mrWhite", &Level76::mrWhite)
        .field("mrBlack", &Level76::mrBlack)
        .field("inIceboxDistance", &Level76::inIceboxDistance)
        .field("zoonDistance", &Level76::zoonDistance)
        .field("isBig", &Level76::isBig)
        .field("isInTarget", &Level76::isInTarget)
        .handler("OnDragEnd", &Level76::OnDragEnd)
        .handler("OnPinchEnd", &Level76::OnPinchEnd)
        .handler("Correct", &Level76::Correct)
        .handler("Wrong", &Level76::Wrong);
}

}  // namespace wz::game
