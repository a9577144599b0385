// Level 45: the boy spun round too long; fan him with the finger until his head stops spinning.
#include <algorithm>

#include "core/level_script.h"
#include "platform/ui/canvas_group.h"

namespace wz::game {

class Level45 : public ComponentOf<Level45, LevelScript> {
public:
    static constexpr float kCorrectDelay = 0.8f;
    static constexpr float kPassDelay = 1.2f;
    // How faint the stars circling his head get just before they go, so the fanning shows it
    // works.
    static constexpr float kFaintestStars = 0.25f;

    Ref<GameObject> correct;
    Ref<GameObject> dizzy;
    // Swipe movements still needed.
    int swipeNum = 150;

    void start() override {
        needed_ = std::max(swipeNum, 1);
        StartContract();
    }

    void OnSwiping() {
        --swipeNum;
        ShowProgress();
        if (swipeNum > 0 || isPassed) return;
        isPassed = true;
        if (GameObject* d = dizzy.get()) d->set_active(false);
        invoke("Correct", kCorrectDelay);
    }

    // Reached only through OnSwiping's latch.
    void Correct() { Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true); }

private:
    void ShowProgress() const {
        GameObject* d = dizzy.get();
        CanvasGroup* group = d ? d->get_component_in_children<CanvasGroup>() : nullptr;
        if (!group) return;
        const float left = std::clamp(static_cast<float>(swipeNum) / needed_, 0.f, 1.f);
        group->alpha = kFaintestStars + (1.f - kFaintestStars) * left;
    }

    int needed_ = 1;
};

void register_Level45(TypeRegistry& r) {
    r.add<Level45>("Level45")
        .base<LevelScript>()
        .field("correct", &Level45::correct)
        .field("dizzy", &Level45::dizzy)
        .field("swipeNum", &Level45::swipeNum)
        .handler("OnSwiping", &Level45::OnSwiping)
        .handler("Correct", &Level45::Correct);
}

}  // namespace wz::game
