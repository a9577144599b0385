// Level 16: the owl sleeps while the sun is up; drag the sun off the sky and night falls.
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level16 : public ComponentOf<Level16, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    // How far from the middle of the play area (anchored units) the sun must be dropped to
    // count as gone: off the screen's sides, or off its top or bottom.
    static constexpr float kSunGoneX = 400;
    static constexpr float kSunGoneY = 700;
    static constexpr Color kNight{0, 0, 0, 0.647f};
    static constexpr float kNightFadeSeconds = 0.3f;

    Ref<GameObject> correct;
    Ref<GameObject> moon;
    Ref<GameObject> awake;
    Ref<GameObject> zzz;
    Ref<GameObject> sun;
    Ref<GameObject> owl;
    Ref<Image> nightImage;
    Vec2 originalPos;

    void start() override {
        if (GameObject* o = owl.get()) originalPos = o->rect().world_position();
        StartContract();
    }

    void OnDragEnd() {
        GameObject* s = sun.get();
        if (!s || !s->active_in_hierarchy()) return;
        const Vec2 p = s->rect().anchored_position();
        if (p.x > kSunGoneX || p.x < -kSunGoneX || p.y > kSunGoneY || p.y < -kSunGoneY) {
            OwlAwake();
            Correct();
        }
    }

    void OwlAwake() {
        if (GameObject* z = zzz.get()) z->set_active(false);
        if (GameObject* a = awake.get()) a->set_active(true);
        if (GameObject* s = sun.get()) s->set_active(false);
        if (GameObject* m = moon.get()) m->set_active(true);
        Image* night = nightImage.get();
        if (!night) return;
        engine()->tweens().color(night, kNight, kNightFadeSeconds).owner(this);
    }

    // The owl will not be carried off to somewhere darker: it goes back to its branch.
    void OwlMove() {
        if (GameObject* o = owl.get()) o->rect().set_world_position(originalPos);
    }

    // Only the first drop can reach this: the sun is hidden with it.
    void Correct() { Succeed(correct.get(), kPassDelay); }
};

void register_Level16(TypeRegistry& r) {
    r.add<Level16>("Level16")
        .base<LevelScript>()
        .field("correct", &Level16::correct)
        .field("moon", &Level16::moon)
        .field("awake", &Level16::awake)
        .field("zzz", &Level16::zzz)
        .field("sun", &Level16::sun)
        .field("owl", &Level16::owl)
        .field("nightImage", &Level16::nightImage)
        .field("originalPos", &Level16::originalPos)
        .handler("OnDragEnd", &Level16::OnDragEnd)
        .handler("OwlAwake", &Level16::OwlAwake)
        .handler("OwlMove", &Level16::OwlMove)
        .handler("Correct", &Level16::Correct);
}

}  // namespace wz::game
