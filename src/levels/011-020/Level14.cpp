// Level 14: the window is fogged up; rub the glass with a finger until the view comes through.
#include "core/level_script.h"

namespace wz::game {

class Level14 : public ComponentOf<Level14, LevelScript> {
public:
    static constexpr float kCorrectDelay = 0.8f;
    static constexpr float kPassDelay = 0.8f;

    Ref<GameObject> correct;
    // The clear view, laid over the fog once the glass is rubbed clean.
    Ref<GameObject> clean;
    bool isDrag = false;
    // Rubbing movements still needed.
    int swipeNum = 200;

    void start() override { StartContract(); }

    // Moving something across the glass is not rubbing it.
    void OnDrag() { isDrag = true; }
    void OnDragEnd() { isDrag = false; }

    void OnSwiping() {
        if (isDrag) return;
        --swipeNum;
        if (swipeNum > 0 || isPassed) return;
        isPassed = true;
        if (GameObject* c = clean.get()) c->set_active(true);
        invoke("Correct", kCorrectDelay);
    }

    // Reached only through OnSwiping's latch.
    void Correct() { Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true); }
};

void register_Level14(TypeRegistry& r) {
    r.add<Level14>("Level14")
        .base<LevelScript>()
        .field("correct", &Level14::correct)
        .field("clean", &Level14::clean)
        .field("isDrag", &Level14::isDrag)
        .field("swipeNum", &Level14::swipeNum)
        .handler("OnDrag", &Level14::OnDrag)
        .handler("OnDragEnd", &Level14::OnDragEnd)
        .handler("OnSwiping", &Level14::OnSwiping)
        .handler("Correct", &Level14::Correct);
}

}  // namespace wz::game
