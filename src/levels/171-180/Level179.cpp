// Level 179: the face is starving and the plate is empty; the close button is the only thing
// to feed it.
#include "gesture_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"

namespace wz::game {

class Level179 : public GestureLevel<Level179> {
public:
    // Squared anchored distance, strictly under which the button is in the mouth (about 44.7).
    static constexpr float kBiteDistanceSq = 2000.f;
    static constexpr float kSwallowSeconds = 0.2f;

    Ref<GameObject> mouth;  // the open mouth
    Ref<GameObject> xBtn;   // the close button

    // A drop farther away leaves the button where it fell.
    void onXBtnDragEnd() {
        GameObject* m = mouth.get();
        GameObject* x = xBtn.get();
        if (isPassed || !m || !x) return;
        const Vec2 goal = m->rect().anchored_position();
        const Vec2 d = x->rect().anchored_position() - goal;
        if (d.x * d.x + d.y * d.y >= kBiteDistanceSq) return;
        m->set_active(false);
        // Already on its way in: it can be grabbed no more.
        if (QuickDrag* drag = x->get_component<QuickDrag>()) drag->set_enabled(false);
        TweenManager& tweens = engine()->tweens();
        // It goes down whole: shrinking as it slides in, so nothing is left on the lips.
        tweens.scale(x, 0.f, kSwallowSeconds).owner(this);
        tweens.move_anchored(x, goal, kSwallowSeconds).owner(this).on_complete([this] { Correct(); });
    }
};

void register_Level179(TypeRegistry& r) {
    register_gesture_level<Level179>(r.add<Level179>("Level179").base<LevelScript>())
        .field("mouth", &Level179::mouth)
        .field("xBtn", &Level179::xBtn)
        .handler("onXBtnDragEnd", &Level179::onXBtnDragEnd);
}

}  // namespace wz::game
