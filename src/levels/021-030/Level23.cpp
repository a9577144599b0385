// Level 23: drop the red paint on the yellow (or the yellow on the red) to mix orange.
#include "core/level_script.h"

namespace wz::game {

class Level23 : public ComponentOf<Level23, LevelScript> {
public:
    static constexpr float kPassDelay = 0.8f;
    // The mixed paint shows for a moment before the tick.
    static constexpr float kMixShowSeconds = 0.4f;

    Ref<GameObject> red;
    Ref<GameObject> yellow;
    Ref<GameObject> orange;
    Ref<GameObject> wrong;
    Ref<GameObject> correct;
    Vec2 originalPos;
    Vec2 redInitPos;
    Vec2 yellowInitPos;
    Ref<GameObject> dragedItem;
    float distance = 100;

    void start() override {
        if (GameObject* g = red.get()) redInitPos = g->rect().anchored_position();
        if (GameObject* g = yellow.get()) yellowInitPos = g->rect().anchored_position();
        isPassed = false;
        StartContract();
    }

    void OnDragStart(GameObject* drag) {
        dragedItem = drag;
        if (drag) originalPos = drag->rect().anchored_position();
    }

    void CheckColor(GameObject* drag) {
        GameObject* r = red.get();
        GameObject* y = yellow.get();
        if (!r || !y || !drag) return;
        if (wz::distance(r->rect().world_position(), y->rect().world_position()) > distance) {
            Wrong();
            if (GameObject* item = dragedItem.get())
                item->rect().set_anchored_position(originalPos);
            return;
        }
        // The paint mixes where the one it landed on was waiting.
        Vec2 mixedAt;
        if (drag->name() == "Red")
            mixedAt = yellowInitPos;
        else if (drag->name() == "Yellow")
            mixedAt = redInitPos;
        else
            return;
        r->set_active(false);
        y->set_active(false);
        if (GameObject* o = orange.get()) {
            o->rect().set_anchored_position(mixedAt);
            o->set_active(true);
        }
        After(kMixShowSeconds, [this] { Correct(); });
    }

    // Both paints are gone once they mix, so nothing can call this twice.
    void Correct() {
        isPassed = true;
        Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }

    void Wrong() { CanonicalWrong(wrong.get()); }
};

void register_Level23(TypeRegistry& r) {
    r.add<Level23>("Level23")
        .base<LevelScript>()
        .field("red", &Level23::red)
        .field("yellow", &Level23::yellow)
        .field("orange", &Level23::orange)
        .field("wrong", &Level23::wrong)
        .field("correct", &Level23::correct)
        .field("originalPos", &Level23::originalPos)
        .field("redInitPos", &Level23::redInitPos)
        .field("yellowInitPos", &Level23::yellowInitPos)
        .field("dragedItem", &Level23::dragedItem)
        .field("distance", &Level23::distance)
        .handler("OnDragStart", &Level23::OnDragStart)
        .handler("CheckColor", &Level23::CheckColor)
        .handler("Correct", &Level23::Correct)
        .handler("Wrong", &Level23::Wrong);
}

}  // namespace wz::game
