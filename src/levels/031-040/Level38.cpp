// Level 38: no matches at the camp; rubbing the stick on the log long enough lights the fire.
#include <algorithm>

#include "core/level_script.h"
#include "levels/031-040/held_step.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level38 : public ComponentOf<Level38, LevelScript> {
public:
    static constexpr float kCorrectDelay = 0.8f;
    static constexpr float kPassDelay = 0.8f;
    static constexpr int kRubMoves = 200;

    Ref<GameObject> correct;
    Ref<GameObject> fire;
    // Optional: a wisp of smoke that thickens with the rubbing, so a player who stops after a
    // few strokes has seen that rubbing is doing something.
    Ref<Image> smoke;
    bool isDrag = false;
    int swipeNum = kRubMoves;

    void start() override {
        rubTotal_ = std::max(swipeNum, 1);
        show_smoke();
        StartContract();
    }
    // Back on screen: a success step held while away runs now (see held_step.h).
    void on_enable() override {
        LevelScript::on_enable();
        if (held_.take()) After(0, [this] { Correct(); });
    }

    // Carrying something about is not rubbing the wood.
    void OnDrag() { isDrag = true; }
    void OnDragEnd() { isDrag = false; }

    void OnSwiping() {
        if (isDrag) return;
        --swipeNum;
        show_smoke();
        if (swipeNum > 0 || isPassed) return;
        isPassed = true;
        if (GameObject* f = fire.get()) f->set_active(true);
        invoke("Correct", kCorrectDelay);
    }

    // Latched when the fire caught; this gives the success steps, the tick in front.
    void Correct() {
        if (held_.hold_if_off_screen(*this)) return;
        Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }

private:
    void show_smoke() {
        if (Image* s = smoke.get())
            s->color.a = std::clamp(1.f - float(swipeNum) / float(rubTotal_), 0.f, 1.f);
    }

    int rubTotal_ = kRubMoves;
    HeldStep held_;
};

void register_Level38(TypeRegistry& r) {
    r.add<Level38>("Level38")
        .base<LevelScript>()
        .field("correct", &Level38::correct)
        .field("fire", &Level38::fire)
        .field("smoke", &Level38::smoke)
        .field("isDrag", &Level38::isDrag)
        .field("swipeNum", &Level38::swipeNum)
        .handler("OnDrag", &Level38::OnDrag)
        .handler("OnDragEnd", &Level38::OnDragEnd)
        .handler("OnSwiping", &Level38::OnSwiping)
        .handler("Correct", &Level38::Correct);
}

}  // namespace wz::game
