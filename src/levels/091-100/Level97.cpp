// Level 97: the glass does not crack with one knock; it takes ten taps to shatter it.
#include <string>

#include "core/level_script.h"
#include "platform/anim/tween_animation.h"
#include "platform/base/log.h"

namespace wz::game {

class Level97 : public ComponentOf<Level97, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> glass;
    Ref<GameObject> glassBreaked;
    Ref<GameObject> fireRing;
    Ref<GameObject> correct;
    int tapNum = 10;  // taps still needed

    void start() override {
        if (StartContract()) Log::info("Id" + std::to_string(id));
    }

    void OnTap() {
        --tapNum;
        if (tapNum <= 0) {
            Correct();
            return;
        }
        // Each knock rings the glass, so a player sees the taps are doing something.
        if (GameObject* g = glass.get())
            if (auto* ring = g->get_component<TweenAnimation>()) ring->restart();
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        show(glass, false);
        show(glassBreaked, true);
        show(fireRing, true);
        Succeed(correct.get(), kPassDelay);
    }

private:
    static void show(const Ref<GameObject>& ref, bool on) {
        if (GameObject* g = ref.get()) g->set_active(on);
    }
};

void register_Level97(TypeRegistry& r) {
    r.add<Level97>("Level97")
        .base<LevelScript>()
        .field("glass", &Level97::glass)
        .field("glassBreaked", &Level97::glassBreaked)
        .field("fireRing", &Level97::fireRing)
        .field("correct", &Level97::correct)
        .field("tapNum", &Level97::tapNum)
        .handler("OnTap", &Level97::OnTap)
        .handler("Correct", &Level97::Correct);
}

}  // namespace wz::game
