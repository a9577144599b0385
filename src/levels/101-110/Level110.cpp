// Level 110: every tap knocks the man over and he gets straight back up; he only stays down,
// flat, after twenty of them.
#include <string>

#include "core/level_script.h"
#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level110 : public ComponentOf<Level110, LevelScript> {
public:
    static constexpr float kPassDelay = 1.8f;
    static constexpr const char* kUpTrigger = "up";
    // Each tap leaves him a little shorter, so the taps are seen to count.
    static constexpr float kSquashPerTap = 0.015f;

    Ref<GameObject> correct;
    Ref<Image> manFall;
    Ref<Image> manUp;
    Sprite manFlatFall;
    Sprite manFlatUp;
    int clickNum = 20;

    void awake() override { anim_ = game_object()->get_component<Animator>(); }

    void start() override {
        StartContract();
        taps_ = 0;
    }

    void OnClick() {
        --clickNum;
        ++taps_;
        Log::info(std::to_string(clickNum));
        if (clickNum <= 0) {
            Flatten(manFall.get(), manFlatFall);
            Flatten(manUp.get(), manFlatUp);
            Correct();
        } else {
            Squash(manUp.get());
            Squash(manFall.get());
        }
        if (Animator* a = anim_.get()) a->set_trigger(kUpTrigger);
    }

    // Called by the knock-over animation, so that a tap already used does not knock him again.
    void ResetTrigger() {
        if (Animator* a = anim_.get()) a->reset_trigger(kUpTrigger);
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay, PassBy::Timer); }

private:
    void Squash(Image* man) const {
        if (!man || isPassed) return;
        man->game_object()->rect().set_local_scale({1, 1 - kSquashPerTap * float(taps_), 1});
    }

    static void Flatten(Image* man, const Sprite& flat) {
        if (!man) return;
        man->sprite = flat;
        man->set_native_size();
        man->game_object()->rect().set_local_scale({1, 1, 1});
    }

    Ref<Animator> anim_;
    int taps_ = 0;
};

void register_Level110(TypeRegistry& r) {
    r.add<Level110>("Level110")
        .base<LevelScript>()
        .field("correct", &Level110::correct)
        .field("manFall", &Level110::manFall)
        .field("manUp", &Level110::manUp)
        .field("manFlatFall", &Level110::manFlatFall)
        .field("manFlatUp", &Level110::manFlatUp)
        .field("clickNum", &Level110::clickNum)
        .handler("OnClick", &Level110::OnClick)
        .handler("ResetTrigger", &Level110::ResetTrigger)
        .handler("Correct", &Level110::Correct);
}

}  // namespace wz::game
