// Level 69: pop the balloons. The pin is the one beside the shell's Skip button; one balloon
// is too tough for it, and the level ends when that one is all that is left.
#include <vector>

#include "core/game_manager.h"
#include "core/level_script.h"
#include "platform/scene/scene.h"

namespace wz::game {

// The play screen's skip button, which the pin hides beside.
inline constexpr const char* kSkipButtonName = "Skip_Button";

class Level69 : public ComponentOf<Level69, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    static constexpr float kBurstSeconds = 0.4f;
    static constexpr float kPinOffsetX = 40.f;
    static constexpr size_t kToughBalloon = 2;

    Ref<GameObject> correct;
    // Each: child 0 the balloon, child 1 the burst.
    std::vector<Ref<GameObject>> ballons;
    Ref<GameObject> target;  // the pin
    float distance = 90;

    void start() override {
        GameObject* skip = scene()->find(kSkipButtonName);
        if (GameObject* pin = target.get(); pin && skip)
            pin->rect().set_world_position(skip->rect().world_position() + Vec2{kPinOffsetX, 0});
        StartContract();
    }

    void update(float) override {
        if (isPassed) return;
        int left = 0;
        for (const Ref<GameObject>& b : ballons)
            if (GameObject* g = b.get(); g && g->active_in_hierarchy()) ++left;
        if (left == 1) Correct();
    }

    void OnDrag(bool isBreak) {
        GameObject* pin = target.get();
        if (!isBreak || isPassed || !pin) return;
        for (size_t i = 0; i < ballons.size(); ++i) {
            GameObject* b = ballons[i].get();
            if (i == kToughBalloon || !b || !b->active_in_hierarchy()) continue;
            if (wz::distance(b->rect().world_position(), pin->rect().world_position()) > distance)
                continue;
            if (b->child_count() > 1) {
                b->child(0)->set_active(false);
                b->child(1)->set_active(true);
            }
            GameManager::DelayHide(b, kBurstSeconds);
        }
    }

    void Correct() {
        isPassed = true;
        Succeed(correct.get(), kPassDelay);
    }
};

void register_Level69(TypeRegistry& r) {
    r.add<Level69>("Level69")
        .base<LevelScript>()
        .field("correct", &Level69::correct)
        .field("ballons", &Level69::ballons)
        .field("target", &Level69::target)
        .field("distance", &Level69::distance)
        .handler("OnDrag", &Level69::OnDrag)
        .handler("Correct", &Level69::Correct);
}

}  // namespace wz::game
