// Level 93: the night sky is empty until the phone is shaken; the stars then fall into view and
// tapping one of them is the answer.
#include <vector>

#include "core/level_script.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "toolkit/shake.h"

namespace wz::game {

class Level93 : public ComponentOf<Level93, LevelScript> {
public:
    static constexpr float kPassDelay = 1.f;

    Ref<GameObject> correct;
    std::vector<Ref<GameObject>> stars;
    float vibrator = kShakeThreshold;

    void start() override {
        if (!StartContract()) return;
        if (IsIpad()) vibrator = kIpadShakeThreshold;
    }

    void update(float) override {
        const Vec3 a = engine()->input().acceleration();
        if (!is_shake(a, vibrator)) return;
        for (const Ref<GameObject>& star : stars)
            if (GameObject* s = star.get()) s->set_active(true);
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
};

void register_Level93(TypeRegistry& r) {
    r.add<Level93>("Level93")
        .base<LevelScript>()
        .field("correct", &Level93::correct)
        .field("stars", &Level93::stars)
        .field("vibrator", &Level93::vibrator)
        .handler("Correct", &Level93::Correct);
}

}  // namespace wz::game
