// Level 125: the ghost hides behind two clouds; wipe both away and it shines, then fades.
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/gestures/quick_drag.h"
#include "platform/ui/image.h"

namespace wz::game {

// Counts the drags that clear a cloud and, at the second, plays the ending. OnDragStart stores the
// pointer's position and OnDragEnd measures from it, so the two have to run as a pair for the same
// drag. Correct then chains a sky fade, a swap of the two ghosts, a delayed fade of the shining
// one and, when that ends, Succeed.
class Level125 : public ComponentOf<Level125, LevelScript> {
public:
    static constexpr float kPassDelay = 0.8f;
    // How far (screen pixels) a wipe must carry the pointer before its cloud is gone.
    static constexpr float kWipeDistance = 30.f;
    static constexpr int kClouds = 2;
    static constexpr float kSkyFade = 0.4f;
    static constexpr float kShineDelay = 0.7f;
    static constexpr float kShineFade = 1.2f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> ghost;
    Ref<GameObject> ghost_Shining;
    Ref<Image> cloud;  // the dark sky behind the clouds
    int cloudNum = 0;
    Vec2 dragStartPos;

    void start() override { StartContract(); }

    void OnDragStart(GameObject* obj) {
        if (const QuickDrag* drag = obj ? obj->get_component<QuickDrag>() : nullptr)
            dragStartPos = drag->gesture().position;
    }

    void OnDragEnd(GameObject* obj) {
        const QuickDrag* drag = obj ? obj->get_component<QuickDrag>() : nullptr;
        // Takes the straight line from start to end, not the path, so rubbing back to the start
        // counts for nothing. The limit itself is too short: 18 pixels across and 24 down make
        // exactly 30, and the cloud stays.
        if (!drag || wz::distance(drag->gesture().position, dragStartPos) <= kWipeDistance) return;
        obj->set_active(false);
        if (++cloudNum == kClouds) Correct();
    }

    // The tick and the success buzz wait until the shining ghost has faded out.
    void Correct() {
        // Correct is also registered as a handler, so this latch keeps a second call from starting
        // the fades again.
        if (isPassed) return;
        isPassed = true;
        if (Image* sky = cloud.get())
            engine()->tweens().color(sky, Color{0, 0, 0, 0}, kSkyFade).owner(this);
        show(ghost, false);
        show(ghost_Shining, true);
        // The fade begins 0.7 s after the swap and takes 1.2 s, so Succeed runs about 1.9 s after
        // the last wipe.
        After(kShineDelay, [this] {
            GameObject* shining = ghost_Shining.get();
            Image* image = shining ? shining->get_component<Image>() : nullptr;
            if (!image) return;
            engine()->tweens()
                .color(image, Color{0, 0, 0, 0}, kShineFade)
                .owner(this)
                .on_complete([this] { Succeed(correct.get(), kPassDelay); });
        });
    }

    void Wrong(GameObject* mark) { CanonicalWrong(mark ? mark : wrong.get()); }

private:
    static void show(Ref<GameObject>& g, bool on) {
        if (GameObject* o = g.get()) o->set_active(on);
    }
};

void register_Level125(TypeRegistry& r) {
    r.add<Level125>("Level125")
        .base<LevelScript>()
        .field("correct", &Level125::correct)
        .field("wrong", &Level125::wrong)
        .field("ghost", &Level125::ghost)
        .field("ghost_Shining", &Level125::ghost_Shining)
        .field("cloud", &Level125::cloud)
        .field("cloudNum", &Level125::cloudNum)
        .handler("OnDragStart", &Level125::OnDragStart)
        .handler("OnDragEnd", &Level125::OnDragEnd)
        .handler("Correct", &Level125::Correct)
        .handler("Wrong", &Level125::Wrong);
}

}  // namespace wz::game
