// Level 122: the hamster always ducks into another hole, unless two fingers keep the holes shut
// while a third taps it.
#include "core/level_script.h"
#include "platform/ui/image.h"
#include "toolkit/hamster_holes.h"
#include "toolkit/level_links.h"

namespace wz::game {

// isHoldNum comes from Level122Shared: the OnButtonHold4 holes count themselves in it while
// they are held down.
class Level122 : public HamsterHuntLevel<Level122>, public Level122Shared {
public:
    // Exactly this many held holes catch the hamster; one fewer lets it flee, one more does not
    // count either.
    static constexpr int kHeldToCatch = 2;
    static constexpr float kPassDelay = 0.8f;

    Ref<GameObject> correct;
    Sprite stunnedSprite;

    void start() override {
        isHoldNum = 0;
        if (!StartContract()) return;
        if (!hamsters.empty()) StartHunt(int(hamsters.size()));
    }

    // The layout binds the hamster's tap here before its hole's OnClick: caught, the hole then
    // ignores the tap (two holes are held); otherwise the hole sends the hamster on.
    void OnHamsterClick() {
        if (isHoldNum == kHeldToCatch && !isPassed) Correct();
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        for (const Ref<GameObject>& ref : hamsters) {
            GameObject* hamster = ref.get();
            if (!hamster || !hamster->active_in_hierarchy()) continue;
            if (Image* image = hamster->get_component<Image>()) image->sprite = stunnedSprite;
        }
        Succeed(correct.get(), kPassDelay);
    }
    void Wrong(GameObject* wrong) { ShowWrong(wrong); }
};

void register_Level122(TypeRegistry& r) {
    register_hamster_hunt_level(r.add<Level122>("Level122"))
        .field("correct", &Level122::correct)
        .field("stunnedSprite", &Level122::stunnedSprite)
        .handler("OnHamsterClick", &Level122::OnHamsterClick)
        .handler("Correct", &Level122::Correct)
        .handler("Wrong", &Level122::Wrong);
}

}  // namespace wz::game
