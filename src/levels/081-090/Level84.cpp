// Level 84: the phone wants to sleep; lay it face down.
#include "core/game_manager.h"
#include "core/level_script.h"
#include "toolkit/pose_level.h"

namespace wz::game {

class Level84 : public PoseLevel<Level84> {
public:
    // Face down: the screen looks at the floor (z towards +1) and the phone lies nearly flat.
    static constexpr float kFaceDownZ = 0.7f;
    static constexpr float kFlatXY = 0.3f;
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;

    bool Holds(Vec3 a) const { return a.z > kFaceDownZ && a.x < kFlatXY && a.y < kFlatXY; }

    // Turning the phone picture over on the screen is no answer: a mark, but no buzz.
    void OnDragEnd(GameObject* wrong) {
        if (!wrong) return;
        wrong->set_active(true);
        GameManager::DelayHide(wrong, kWrongMarkSeconds);
    }

    void Correct() { Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true); }
};

void register_Level84(TypeRegistry& r) {
    r.add<Level84>("Level84")
        .base<LevelScript>()
        .field("correct", &Level84::correct)
        .handler("OnDragEnd", &Level84::OnDragEnd)
        .handler("Correct", &Level84::Correct);
}

}  // namespace wz::game
