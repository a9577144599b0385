// Level 149: snow falls down the screen; lay the phone flat and there is no down for it to fall.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/level_script.h"
#include "platform/engine.h"
#include "platform/input/input.h"

namespace wz::game {

class Level149 : public ComponentOf<Level149, LevelScript> {
public:
    static constexpr float kPassDelay = 1.f;
    static constexpr float kFullSpeed = 300.f;  // scene units a second
    static constexpr float kSpeedChange = 100.f;  // per second, down while flat, up otherwise
    static constexpr float kStoppedBelow = 10.f;
    // A flake that falls below this anchored y comes back in at the top, this much higher.
    static constexpr float kWrapBelowY = -800.f;
    static constexpr float kWrapBy = 1600.f;
    // Flat and face up: little gravity along the screen, most of it through the back.
    static constexpr float kFlatX = 0.3f;
    static constexpr float kFlatY = 0.5f;
    static constexpr float kFaceUpZ = -0.7f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    std::vector<Ref<GameObject>> snows;
    float _fallSpd = kFullSpeed;

    void start() override { StartContract(); }

    // The snow falls on after the pass, slowly, as it settles.
    void update(float dt) override {
        for (const Ref<GameObject>& s : snows) {
            GameObject* flake = s.get();
            if (!flake) continue;
            RectTransform& rt = flake->rect();
            rt.set_world_position(rt.world_position() - Vec2{0, _fallSpd * dt});
            Vec2 anchored = rt.anchored_position();
            if (anchored.y < kWrapBelowY) {
                anchored.y += kWrapBy;
                rt.set_anchored_position(anchored);
            }
        }
        if (isPassed) return;
        const Vec3 a = engine()->input().acceleration();
        const bool flat = std::abs(a.x) < kFlatX && std::abs(a.y) < kFlatY && a.z < kFaceUpZ;
        _fallSpd += (flat ? -kSpeedChange : kSpeedChange) * dt;
        _fallSpd = std::clamp(_fallSpd, 0.f, kFullSpeed);
        if (_fallSpd < kStoppedBelow) {
            isPassed = true;
            Correct();
        }
    }

    // Reached once the snow has all but stopped.
    void Correct() {
        isPassed = true;
        Succeed(correct.get(), kPassDelay, PassBy::Timer, /*to_front=*/true);
    }
};

void register_Level149(TypeRegistry& r) {
    r.add<Level149>("Level149")
        .base<LevelScript>()
        .field("correct", &Level149::correct)
        .field("wrong", &Level149::wrong)
        .field("snows", &Level149::snows)
        .field("_fallSpd", &Level149::_fallSpd)
        .handler("Correct", &Level149::Correct);
}

}  // namespace wz::game
