// Level 70: the dog cannot sleep in broad daylight. Feed it the sun, and night falls.
#include "core/level_script.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level70 : public ComponentOf<Level70, LevelScript> {
public:
    static constexpr float kBiteSeconds = 0.2f;
    static constexpr float kNightSeconds = 0.8f;
    static constexpr float kPassDelay = 1.5f;
    // Where the sun goes back to among its siblings: just above the sky.
    static constexpr int kSunSiblingIndex = 1;

    Ref<GameObject> correct;
    Ref<GameObject> sun;
    Ref<GameObject> target;  // the dog's mouth
    Ref<Image> dog;
    Sprite moon;
    Sprite biteSprite;
    Sprite originSprite;
    Ref<GameObject> night;
    Ref<GameObject> dogSleep;
    Vec2 originalPos;
    float distance = 65;
    bool isBit = false;

    void start() override {
        if (GameObject* s = sun.get()) originalPos = s->rect().world_position();
        StartContract();
    }

    void OnDrag() {
        GameObject* s = sun.get();
        GameObject* mouth = target.get();
        if (!s || !mouth) return;
        // Held up in front of the dog while carried; the release puts it back behind the hills.
        s->set_as_last_sibling();
        if (isBit) return;
        if (wz::distance(s->rect().world_position(), mouth->rect().world_position()) > distance)
            return;
        isBit = true;
        if (Image* d = dog.get()) d->sprite = biteSprite;
        // Level-owned: a bite left half-chewed when the level goes does not reach the next one.
        After(kBiteSeconds, [this] {
            if (Image* d = dog.get()) d->sprite = originSprite;
        });
        if (Image* face = s->get_component<Image>()) face->sprite = moon;
    }

    void OnDragEnd() {
        if (GameObject* s = sun.get()) {
            s->rect().set_world_position(originalPos);
            s->set_sibling_index(kSunSiblingIndex);
        }
        if (!isBit) return;
        if (GameObject* n = night.get()) n->set_active(true);
        After(kNightSeconds, [this] {
            if (Image* d = dog.get()) d->game_object()->set_active(false);
            if (GameObject* z = dogSleep.get()) z->set_active(true);
            Correct();
        });
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
};

void register_Level70(TypeRegistry& r) {
    r.add<Level70>("Level70")
        .base<LevelScript>()
        .field("correct", &Level70::correct)
        .field("sun", &Level70::sun)
        .field("target", &Level70::target)
        .field("dog", &Level70::dog)
        .field("moon", &Level70::moon)
        .field("biteSprite", &Level70::biteSprite)
        .field("originSprite", &Level70::originSprite)
        .field("night", &Level70::night)
        .field("dogSleep", &Level70::dogSleep)
        .field("originalPos", &Level70::originalPos)
        .field("distance", &Level70::distance)
        .field("isBit", &Level70::isBit)
        .handler("OnDrag", &Level70::OnDrag)
        .handler("OnDragEnd", &Level70::OnDragEnd)
        .handler("Correct", &Level70::Correct);
}

}  // namespace wz::game
