// Level 144: burnt crumbs stick to the pan. Shake them out, or scrub long enough.
#include <algorithm>

#include "core/level_script.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "toolkit/shake.h"

namespace wz::game {

class Level144 : public ComponentOf<Level144, LevelScript> {
public:
    static constexpr float kPassDelay = 1.f;
    static constexpr float kCorrectDelay = 0.8f;
    static constexpr int kScrubMoves = 150;
    // The crumbs fade as they are scrubbed, down to this share of their opacity before they go:
    // a player who gives up after a few strokes has seen it working.
    static constexpr float kFaintestCrumbs = 0.3f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> hj;    // the burnt crumbs
    Ref<GameObject> pan;   // the dirty pan
    Ref<GameObject> pan2;  // the clean one
    int _dragNum = kScrubMoves;  // scrubbing moves still needed

    void awake() override {
        if (Image* crumbs = crumbs_image()) crumbsAlpha_ = crumbs->color.a;
    }
    void start() override { StartContract(); }

    // Back on screen the scrubbing starts over, and the crumbs look as they did.
    void on_enable() override {
        LevelScript::on_enable();
        _dragNum = kScrubMoves;
        fade_crumbs();
    }

    void update(float) override {
        if (isPassed) return;
        if (is_shake(engine()->input().acceleration(), kShakeThreshold)) Correct();
    }

    // Every move of a finger scrubbing the pan.
    void OnDrag() {
        --_dragNum;
        fade_crumbs();
        if (_dragNum > 0 || isPassed) return;
        isPassed = true;
        invoke("Correct", kCorrectDelay);
    }

    void Correct() {
        isPassed = true;
        Succeed(correct.get(), kPassDelay, PassBy::Timer);
        if (GameObject* p = pan2.get()) p->set_active(true);
        if (GameObject* p = pan.get()) p->set_active(false);
        if (GameObject* c = hj.get()) c->set_active(false);
    }

private:
    Image* crumbs_image() const {
        GameObject* c = hj.get();
        return c ? c->get_component<Image>() : nullptr;
    }
    void fade_crumbs() {
        Image* crumbs = crumbs_image();
        if (!crumbs) return;
        const float left = std::clamp(float(_dragNum) / float(kScrubMoves), 0.f, 1.f);
        crumbs->color.a = crumbsAlpha_ * (kFaintestCrumbs + (1 - kFaintestCrumbs) * left);
    }

    float crumbsAlpha_ = 1;
};

void register_Level144(TypeRegistry& r) {
    r.add<Level144>("Level144")
        .base<LevelScript>()
        .field("correct", &Level144::correct)
        .field("wrong", &Level144::wrong)
        .field("hj", &Level144::hj)
        .field("pan", &Level144::pan)
        .field("pan2", &Level144::pan2)
        .field("_dragNum", &Level144::_dragNum)
        .handler("OnDrag", &Level144::OnDrag)
        .handler("Correct", &Level144::Correct);
}

}  // namespace wz::game
