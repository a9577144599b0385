// Level 113: the frog is after the mosquitoes above it but will not jump on its own; toss the
// phone up and it leaps, once a toss, three times.
#include <vector>

#include "core/level_script.h"
#include "platform/engine.h"
#include "platform/input/input.h"

namespace wz::game {

class Level113 : public ComponentOf<Level113, LevelScript> {
public:
    static constexpr int kJumps = 3;
    static constexpr float kLandSeconds = 0.5f;
    static constexpr float kAmazeSeconds = 0.5f;
    static constexpr float kPassDelay = 1.f;
    // An iPad is heavier to toss, so it needs less of a swing.
    static constexpr float kIpadFactorZ = 0.3f;
    static constexpr float kIpadFactorY = 0.4f;

    Ref<GameObject> correct;
    Ref<GameObject> frogNormal;
    Ref<GameObject> frogAmaze;
    std::vector<Ref<GameObject>> frogJump;
    std::vector<Ref<GameObject>> mosquito;
    float factorZ = 0.6f;
    float factorY = 0.8f;
    bool isJump = false;
    bool isClick = false;
    int jumpIndex = 0;

    void start() override {
        if (!StartContract()) return;
        if (IsIpad()) {
            factorZ = kIpadFactorZ;
            factorY = kIpadFactorY;
        }
    }

    void update(float) override {
        if (isPassed || isJump) return;
        const Input& input = engine()->input();
        const Vec3 a = input.acceleration();
        if ((a.z > factorZ && a.y > factorY) || input.key_down("W")) Jump();
    }

    // A tap only startles the frog.
    void OnFrogClick() {
        if (isClick) return;
        isClick = true;
        Show(frogAmaze, true);
        Show(frogNormal, false);
        After(kAmazeSeconds, [this] {
            isClick = false;
            Show(frogNormal, true);
            Show(frogAmaze, false);
        });
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        Succeed(correct.get(), kPassDelay, PassBy::Timer);
    }

private:
    void Jump() {
        // Each jump has its own pose and its own mosquito; past the last there is nothing left.
        if (jumpIndex >= int(frogJump.size()) || jumpIndex >= int(mosquito.size())) return;
        isJump = true;
        Show(frogNormal, false);
        Show(frogAmaze, false);
        Show(frogJump[size_t(jumpIndex)], true);
        Show(mosquito[size_t(jumpIndex)], false);
        ++jumpIndex;
        if (jumpIndex == kJumps) {
            Correct();  // the frog stays in its last leap
            return;
        }
        After(kLandSeconds, [this] {
            isJump = false;
            Show(frogJump[size_t(jumpIndex - 1)], false);
            Show(frogNormal, true);
        });
    }

    static void Show(const Ref<GameObject>& g, bool on) {
        if (GameObject* o = g.get()) o->set_active(on);
    }
};

void register_Level113(TypeRegistry& r) {
    r.add<Level113>("Level113")
        .base<LevelScript>()
        .field("correct", &Level113::correct)
        .field("frogNormal", &Level113::frogNormal)
        .field("frogAmaze", &Level113::frogAmaze)
        .field("frogJump", &Level113::frogJump)
        .field("mosquito", &Level113::mosquito)
        .field("factorZ", &Level113::factorZ)
        .field("factorY", &Level113::factorY)
        .field("isJump", &Level113::isJump)
        .field("isClick", &Level113::isClick)
        .field("jumpIndex", &Level113::jumpIndex)
        .handler("OnFrogClick", &Level113::OnFrogClick)
        .handler("Correct", &Level113::Correct);
}

}  // namespace wz::game
