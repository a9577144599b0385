// Level 74: a hamster in its hole always gets away from the hammer; pulled out first, it is
// caught.
#include "core/level_script.h"
#include "platform/ui/image.h"
#include "toolkit/hamster_holes.h"
#include "toolkit/level_links.h"

namespace wz::game {

class Level74 : public HamsterHuntLevel<Level74> {
public:
    static constexpr int kHoles = 4;
    static constexpr float kCorrectDelay = 0.5f;
    static constexpr float kPassDelay = 0.8f;

    Ref<GameObject> correct;
    Ref<GameObject> hammer;
    Sprite outSprite;
    Sprite stunnedSprite;
    bool isClosed = false;
    // How near, in world units, the hammer must come to a hamster.
    float distance = 100;

    void start() override {
        Level74Shared::isOut = false;
        if (!StartContract()) return;
        StartHunt(kHoles);
    }

    void update(float) override {
        if (!isClosed || isPassed) return;
        isPassed = true;
        After(kCorrectDelay, [this] { Correct(); });
    }

    // Only the hamster that shows can be reached: an empty hole has nothing to flee or stun.
    void CheckIsHammerClose() {
        const GameObject* h = hammer.get();
        if (!h || isClosed) return;
        for (const Ref<GameObject>& ref : hamsters) {
            GameObject* hamster = ref.get();
            if (!hamster || !hamster->active_in_hierarchy()) continue;
            if (wz::distance(hamster->rect().world_position(), h->rect().world_position()) >
                distance)
                continue;
            if (Level74Shared::isOut) {
                isClosed = true;
                if (Image* image = hamster->get_component<Image>()) {
                    image->sprite = stunnedSprite;
                    image->set_native_size();
                }
                return;
            }
            if (GameObject* hole = hamster->parent())
                if (OnButtonHold3* button = hole->get_component<OnButtonHold3>()) button->OnClick();
        }
    }

    // Reached only through the stun's latch above.
    void Correct() {
        if (Discarded() || HoldWhileOffScreen([this] { Correct(); })) return;
        Succeed(correct.get(), kPassDelay);
    }
    void Wrong(GameObject* wrong) { ShowWrong(wrong); }
};

void register_Level74(TypeRegistry& r) {
    register_hamster_hunt_level(r.add<Level74>("Level74"))
        .field("correct", &Level74::correct)
        .field("hammer", &Level74::hammer)
        .field("outSprite", &Level74::outSprite)
        .field("stunnedSprite", &Level74::stunnedSprite)
        .field("isClosed", &Level74::isClosed)
        .field("distance", &Level74::distance)
        .handler("CheckIsHammerClose", &Level74::CheckIsHammerClose)
        .handler("Correct", &Level74::Correct)
        .handler("Wrong", &Level74::Wrong);
}

}  // namespace wz::game
