// Level 94: one small cloud cannot rain on the dry garden; pushed together, the two can.
#include "core/level_script.h"
#include "platform/ui/image.h"

namespace wz::game {

// Joins two dragged clouds into rain. OnDrag measures the gap between them, and the first time it
// is small enough the clouds give way to the rain; after a short delay Correct changes the house
// picture and reports the pass. isUnite guards the joining and isPassed the pass.
class Level94 : public ComponentOf<Level94, LevelScript> {
public:
    static constexpr float kRainSeconds = 0.5f;
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> rain;
    Ref<Image> house;
    Sprite house_After;
    Ref<GameObject> cloud_1;
    Ref<GameObject> cloud_2;
    Ref<GameObject> target;  // kept for the layout; the clouds only look at each other
    float distance = 65;
    bool isUnite = false;

    void start() override { StartContract(); }

    void OnDrag() {
        GameObject* a = cloud_1.get();
        GameObject* b = cloud_2.get();
        if (!a || !b || isUnite) return;
        // A gap of exactly 65 still joins the clouds, while 65.5 does not.
        if (wz::distance(a->rect().world_position(), b->rect().world_position()) > distance)
            return;
        // Latched at once because isPassed changes only when Correct runs half a second later;
        // until then another drag event could otherwise schedule a second call.
        isUnite = true;
        a->set_active(false);
        b->set_active(false);
        if (GameObject* r = rain.get()) r->set_active(true);
        After(kRainSeconds, [this] { Correct(); });
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        if (Image* h = house.get()) h->sprite = house_After;
        Succeed(correct.get(), kPassDelay);
    }
};

void register_Level94(TypeRegistry& r) {
    r.add<Level94>("Level94")
        .base<LevelScript>()
        .field("correct", &Level94::correct)
        .field("rain", &Level94::rain)
        .field("house", &Level94::house)
        .field("house_After", &Level94::house_After)
        .field("cloud_1", &Level94::cloud_1)
        .field("cloud_2", &Level94::cloud_2)
        .field("target", &Level94::target)
        .field("distance", &Level94::distance)
        .field("isUnite", &Level94::isUnite)
        .handler("OnDrag", &Level94::OnDrag)
        .handler("Correct", &Level94::Correct);
}

}  // namespace wz::game
