// Level 111: rain is falling on the safe; carry it to the dry spot under the umbrella.
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"

#include <string>

namespace wz::game {

// Passes the level once a drop leaves the box close enough to the target. OnDragEnd measures the
// gap after each drop and hands a hit to Correct, which latches isPassed, slides the umbrella and
// reports the win through Succeed.
class Level111 : public ComponentOf<Level111, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    static constexpr float kShelterSeconds = 0.2f;
    // Where the umbrella settles once it covers the safe.
    static constexpr Vec2 kShelterPos{-4, -10};

    Ref<GameObject> correct;
    Ref<GameObject> safeBox;
    Ref<GameObject> umbrella;
    Ref<GameObject> target;
    float distance = 80;
    bool broken = false;

    void start() override { StartContract(); }

    void OnDragEnd() {
        GameObject* box = safeBox.get();
        GameObject* spot = target.get();
        if (!box || !spot) return;
        const float d = wz::distance(spot->rect().world_position(), box->rect().world_position());
        Log::info(std::to_string(d));
        // The limit is inclusive: with the default 80, a drop 80 away passes and one 81 away does
        // not. After a miss the box stays where it was dropped.
        if (d <= distance) Correct();
    }

    void Correct() {
        if (isPassed) return;
        // Latched before the tween and Succeed, so another close drop stops at the check above and
        // starts neither again.
        isPassed = true;
        // A missing umbrella skips only the slide; the win is still reported.
        if (GameObject* u = umbrella.get())
            engine()->tweens().move_anchored(u, kShelterPos, kShelterSeconds).owner(this);
        Succeed(correct.get(), kPassDelay);
    }
};

void register_Level111(TypeRegistry& r) {
    r.add<Level111>("Level111")
        .base<LevelScript>()
        .field("correct", &Level111::correct)
        .field("safeBox", &Level111::safeBox)
        .field("umbrella", &Level111::umbrella)
        .field("target", &Level111::target)
        .field("distance", &Level111::distance)
        .field("broken", &Level111::broken)
        .handler("OnDragEnd", &Level111::OnDragEnd)
        .handler("Correct", &Level111::Correct);
}

}  // namespace wz::game
