// Level 147: the old television shows only snow; a good knock on its top brings the picture
// back.
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"

namespace wz::game {

class Level147 : public ComponentOf<Level147, LevelScript> {
public:
    static constexpr float kPassDelay = 1.f;
    // The knock: the set bumps this far down and back up, each way in this time.
    static constexpr float kKnockDepth = 30.f;
    static constexpr float kKnockSeconds = 0.25f;

    Ref<GameObject> correct;
    Ref<GameObject> mask1;  // the snowy screen
    Ref<GameObject> mask2;  // the picture
    Ref<GameObject> jg;     // the television set

    void start() override { StartContract(); }

    // Each knock starts from wherever the set is, so knocks in quick succession add up and
    // leave it a little lower: an old set does sag when it is thumped.
    void onJgClk() {
        GameObject* set = jg.get();
        if (!set) return;
        const Vec2 at = set->rect().world_position();
        engine()
            ->tweens()
            .move_world(set, at - Vec2{0, kKnockDepth}, kKnockSeconds)
            .owner(this)
            .on_complete([this] { bounce_back(); });
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay, PassBy::Timer); }

private:
    void bounce_back() {
        GameObject* set = jg.get();
        if (!set) return;
        const Vec2 at = set->rect().world_position();
        engine()
            ->tweens()
            .move_world(set, at + Vec2{0, kKnockDepth}, kKnockSeconds)
            .owner(this)
            .on_complete([this] {
                if (GameObject* m = mask1.get()) m->set_active(false);
                if (GameObject* m = mask2.get()) m->set_active(true);
                Correct();
            });
    }
};

void register_Level147(TypeRegistry& r) {
    r.add<Level147>("Level147")
        .base<LevelScript>()
        .field("correct", &Level147::correct)
        .field("mask1", &Level147::mask1)
        .field("mask2", &Level147::mask2)
        .field("jg", &Level147::jg)
        .handler("onJgClk", &Level147::onJgClk)
        .handler("Correct", &Level147::Correct);
}

}  // namespace wz::game
