// Level 2: newspapers are taped over the window; peel them off one by one to let the sun in.
#include <vector>

#include "core/level_script.h"
#include "levels/001-010/peel_drag.h"

namespace wz::game {

class Level02 : public ComponentOf<Level02, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    // Layers past this index are peeled without waking anything under them.
    static constexpr int kLastEnabledLayer = 3;

    std::vector<Ref<GameObject>> underObj;  // top layer first; only the top one starts draggable
    Ref<GameObject> correct;
    Ref<GameObject> openWind;
    Ref<GameObject> openText;
    Vec2 dragStartPos;
    int underIndex = 0;

    void start() override { StartContract(); }

    void OnDragStart(GameObject* obj) {
        if (std::optional<Vec2> p = drag_pointer(obj)) dragStartPos = *p;
    }

    void OnDrag(GameObject* obj) {
        if (!obj || !dragged_past_peel(dragStartPos, obj)) return;
        ++underIndex;
        if (underIndex <= kLastEnabledLayer && underIndex < int(underObj.size()))
            if (GameObject* next = underObj[size_t(underIndex)].get())
                if (auto* drag = next->get_component<QuickDrag>()) drag->set_enabled(true);
        obj->set_active(false);
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        if (GameObject* t = openText.get()) t->set_active(true);
        if (GameObject* w = openWind.get()) w->set_active(true);
        Succeed(correct.get(), kPassDelay);
    }

    void Wrong(GameObject* wrong) { CanonicalWrong(wrong); }
};

void register_Level02(TypeRegistry& r) {
    r.add<Level02>("Level02")
        .base<LevelScript>()
        .field("underObj", &Level02::underObj)
        .field("correct", &Level02::correct)
        .field("openWind", &Level02::openWind)
        .field("openText", &Level02::openText)
        .field("dragStartPos", &Level02::dragStartPos)
        .field("underIndex", &Level02::underIndex)
        .handler("OnDragStart", &Level02::OnDragStart)
        .handler("OnDrag", &Level02::OnDrag)
        .handler("Correct", &Level02::Correct)
        .handler("Wrong", &Level02::Wrong);
}

}  // namespace wz::game
