// Level 25: tip the phone over and the water pours out of the glass.
#include <cmath>
#include <vector>

#include "core/level_script.h"
#include "platform/engine.h"
#include "platform/input/input.h"

namespace wz::game {

class Level25 : public ComponentOf<Level25, LevelScript> {
public:
    static constexpr float kPassDelay = 0.8f;
    static constexpr float kCorrectDelay = 1.f;
    // The top of the screen must point down (y up the screen above 0.6 g) while the phone
    // leans back or sideways (less than 0.9 g in the screen's plane): the way a glass is tipped
    // out, not a phone stood on its head.
    static constexpr float kMinUpsideDown = 0.6f;
    static constexpr float kMaxInPlane = 0.9f;

    Ref<GameObject> correct;
    std::vector<Ref<GameObject>> waterList;
    Vec2 dragStartPos;
    bool isFlowed = false;

    void start() override {
        isFlowed = false;
        StartContract();
    }

    void update(float) override {
        if (isFlowed) return;
        const Vec3 a = engine()->input().acceleration();
        if (a.y <= kMinUpsideDown || std::sqrt(a.x * a.x + a.y * a.y) >= kMaxInPlane) return;
        isFlowed = true;
        for (const Ref<GameObject>& ref : waterList)
            if (GameObject* w = ref.get()) w->set_active(false);
        invoke("Correct", kCorrectDelay);
    }

    // No latch here: the water pours once, and only that calls this.
    void Correct() { Succeed(correct.get(), kPassDelay); }
    void Wrong(GameObject* wrong) { ShowWrong(wrong); }
};

void register_Level25(TypeRegistry& r) {
    r.add<Level25>("Level25")
        .base<LevelScript>()
        .field("correct", &Level25::correct)
        .field("waterList", &Level25::waterList)
        .field("dragStartPos", &Level25::dragStartPos)
        .field("isFlowed", &Level25::isFlowed)
        .handler("Correct", &Level25::Correct)
        .handler("Wrong", &Level25::Wrong);
}

}  // namespace wz::game
