// Level 27: hold the bone out to the dog; he takes it while it is still in your fingers.
#include "core/level_script.h"

namespace wz::game {

class Level27 : public ComponentOf<Level27, LevelScript> {
public:
    static constexpr float kPassDelay = 0.5f;
    static constexpr float kCorrectDelay = 1.f;

    Ref<GameObject> correct;
    Ref<GameObject> target;
    float distance = 200;

    void start() override { StartContract(); }

    void OnDrag(GameObject* bone) {
        GameObject* dog = target.get();
        if (!bone || !dog || isPassed) return;
        if (wz::distance(bone->rect().world_position(), dog->rect().world_position()) > distance)
            return;
        isPassed = true;
        invoke("Correct", kCorrectDelay);
    }

    // Letting go of anything flashes the cross, also just after the dog got his bone: a thrown
    // bone is never the answer.
    void OnDragEnd(GameObject* wrong) { ShowWrong(wrong); }

    void Correct() { Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true); }
};

void register_Level27(TypeRegistry& r) {
    r.add<Level27>("Level27")
        .base<LevelScript>()
        .field("correct", &Level27::correct)
        .field("target", &Level27::target)
        .field("distance", &Level27::distance)
        .handler("OnDrag", &Level27::OnDrag)
        .handler("OnDragEnd", &Level27::OnDragEnd)
        .handler("Correct", &Level27::Correct);
}

}  // namespace wz::game
