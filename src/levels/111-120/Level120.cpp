// Level 120: the sun hides behind the clouds; tear them apart with two fingers to let it out.
#include <vector>

#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/ui/image.h"

namespace wz::game {

// Plays a timed reveal when a tear is reported, then passes the level. IsTearing leads to Correct,
// which latches isPassed, slides the two clouds apart, fades the images under clouds and starts a
// timer for ShowSun. The end of the sun's growth is what swaps the flower sprites and calls
// Succeed, so the win waits for the whole chain.
class Level120 : public ComponentOf<Level120, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    static constexpr float kPartX = 200;
    static constexpr float kPartSeconds = 0.3f;
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kSunDelay = 0.4f;
    static constexpr float kSunSeconds = 0.4f;

    Ref<GameObject> correct;
    Ref<GameObject> sun;
    Ref<GameObject> clouds;
    Ref<GameObject> cloud_1;
    Ref<GameObject> cloud_2;
    // The wilted flowers under the clouds, and how each looks once the sun reaches it.
    std::vector<Ref<GameObject>> flowers;
    Sprite bloomSprite;

    void start() override { StartContract(); }

    void IsTearing() { Correct(); }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        TweenManager& tweens = engine()->tweens();
        if (GameObject* c = cloud_1.get()) tweens.move_anchored_x(c, -kPartX, kPartSeconds).owner(this);
        if (GameObject* c = cloud_2.get()) tweens.move_anchored_x(c, kPartX, kPartSeconds).owner(this);
        if (GameObject* all = clouds.get())
            for (Image* image : all->get_components_in_children<Image>())
                tweens.color(image, Color{0, 0, 0, 0}, kFadeSeconds).owner(this);
        // The timer starts together with the tweens: the slide ends at 0.3 s and the fade at 0.4
        // s, just as the sun appears. It is full size at about 0.8 s.
        After(kSunDelay, [this] { ShowSun(); });
    }

    void Wrong(GameObject* wrong) { ShowWrong(wrong); }

private:
    void ShowSun() {
        GameObject* s = sun.get();
        if (!s) return;
        s->set_active(true);
        // Zeroed before the tween so the sun grows from nothing, whatever scale the scene gave it.
        s->rect().set_local_scale({0, 0, 1});
        engine()->tweens().scale(s, 1.f, kSunSeconds).owner(this).on_complete([this] {
            // With no bloom sprite the flowers keep their look, and the win still follows.
            if (!bloomSprite.empty())
                for (const Ref<GameObject>& ref : flowers)
                    if (GameObject* f = ref.get())
                        if (Image* image = f->get_component<Image>()) image->set_sprite(bloomSprite.name);
            Succeed(correct.get(), kPassDelay);
        });
    }
};

void register_Level120(TypeRegistry& r) {
    r.add<Level120>("Level120")
        .base<LevelScript>()
        .field("correct", &Level120::correct)
        .field("sun", &Level120::sun)
        .field("clouds", &Level120::clouds)
        .field("cloud_1", &Level120::cloud_1)
        .field("cloud_2", &Level120::cloud_2)
        .field("flowers", &Level120::flowers)
        .field("bloomSprite", &Level120::bloomSprite)
        .handler("IsTearing", &Level120::IsTearing)
        .handler("Correct", &Level120::Correct)
        .handler("Wrong", &Level120::Wrong);
}

}  // namespace wz::game
