// Level 103: the key lies under the pile of leaves; swipe them off it, then take it.
#include "core/level_script.h"
#include "platform/gestures/quick_drag.h"

namespace wz::game {

class Level103 : public ComponentOf<Level103, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    // How far (screen pixels) the finger must travel for a swipe to carry a cover off.
    static constexpr float kSwipeDistance = 30.f;

    Ref<GameObject> correct;
    Vec2 dragStartPos;

    void start() override { StartContract(); }

    void OnDragStart(GameObject* obj) {
        if (const QuickDrag* drag = obj ? obj->get_component<QuickDrag>() : nullptr)
            dragStartPos = drag->gesture().position;
    }

    // A short nudge leaves the cover lying where it is.
    void OnDragEnd(GameObject* obj) {
        const QuickDrag* drag = obj ? obj->get_component<QuickDrag>() : nullptr;
        if (!drag || wz::distance(drag->gesture().position, dragStartPos) <= kSwipeDistance) return;
        obj->set_active(false);
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
};

void register_Level103(TypeRegistry& r) {
    r.add<Level103>("Level103")
        .base<LevelScript>()
        .field("correct", &Level103::correct)
        .field("dragStartPos", &Level103::dragStartPos)
        .handler("OnDragStart", &Level103::OnDragStart)
        .handler("OnDragEnd", &Level103::OnDragEnd)
        .handler("Correct", &Level103::Correct);
}

}  // namespace wz::game
