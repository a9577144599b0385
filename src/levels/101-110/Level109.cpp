// Level 109: two differences between the pictures, and the butterfly sits on one of them until
// it is shooed away.
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"

namespace wz::game {

// Two click handlers each reveal a pair of marks, and the level passes shortly after both pairs
// are showing. The first does nothing while the butterfly is active, so a long enough drag has to
// hide it beforehand. Both end in Check, which reads progress from the marks' own active flags, so
// the pairs can be found in either order.
class Level109 : public ComponentOf<Level109, LevelScript> {
public:
    static constexpr float kCorrectDelay = 0.8f;
    static constexpr float kPassDelay = 1.0f;
    static constexpr float kPopSeconds = 0.5f;
    // How far the butterfly must be carried off its flower before it flies away.
    static constexpr float kShooDistance = 50.f;

    Ref<GameObject> correct;
    Ref<GameObject> butterfly;
    Ref<GameObject> mark_1;
    Ref<GameObject> mark_2;
    Ref<GameObject> mark_3;
    Ref<GameObject> mark_4;
    Vec2 originPos;

    void start() override {
        StartContract();
        if (GameObject* b = butterfly.get()) originPos = b->rect().world_position();
    }

    void OnDragEnd() {
        GameObject* b = butterfly.get();
        // Measured from the starting place, not the last drop: a butterfly left 30 away and then
        // carried 30 further the same way is at 60 and goes. Exactly 50 is enough.
        if (b && wz::distance(b->rect().world_position(), originPos) >= kShooDistance)
            b->set_active(false);
    }

    // The difference under the butterfly cannot be marked while it still hides it.
    void OnMarkButton1Click() {
        if (GameObject* b = butterfly.get(); b && b->active_self()) return;
        PopIn(mark_1.get());
        PopIn(mark_2.get());
        Check();
    }

    void OnMarkButton2Click() {
        PopIn(mark_3.get());
        PopIn(mark_4.get());
        Check();
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay, PassBy::Timer); }

private:
    void PopIn(GameObject* mark) {
        if (!mark) return;
        mark->set_active(true);
        // Shrunk to nothing before the tween starts, so the mark grows from zero; another click
        // replays the growth.
        mark->rect().set_local_scale({0, 0, 1});
        engine()->tweens().scale(mark, {1, 1, 1}, kPopSeconds).owner(this);
    }

    void Check() {
        const GameObject* a = mark_1.get();
        const GameObject* b = mark_3.get();
        // mark_1 and mark_3 stand for their pairs. PopIn activates marks at once, so the click
        // that completes the set already counts here.
        if (isPassed || !a || !b || !a->active_self() || !b->active_self()) return;
        // The 0.8 s wait outlasts the 0.5 s pop, so the last marks reach full size first.
        After(kCorrectDelay, [this] { Correct(); });
    }
};

void register_Level109(TypeRegistry& r) {
    r.add<Level109>("Level109")
        .base<LevelScript>()
        .field("correct", &Level109::correct)
        .field("butterfly", &Level109::butterfly)
        .field("mark_1", &Level109::mark_1)
        .field("mark_2", &Level109::mark_2)
        .field("mark_3", &Level109::mark_3)
        .field("mark_4", &Level109::mark_4)
        .field("originPos", &Level109::originPos)
        .handler("OnDragEnd", &Level109::OnDragEnd)
        .handler("OnMarkButton1Click", &Level109::OnMarkButton1Click)
        .handler("OnMarkButton2Click", &Level109::OnMarkButton2Click)
        .handler("Correct", &Level109::Correct);
}

}  // namespace wz::game
