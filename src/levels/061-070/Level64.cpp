// Level 64: the fruits take turns on the plate; tap the banana while it is the one showing.
#include <vector>

#include "core/level_script.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/time/timer_service.h"

namespace wz::game {

// Shows one fruit at a time, drawn at random on a repeating timer, and accepts the banana only
// while it is visible. RandomAppear() switches the fruits on and off, and Correct() reads that
// same active state back, so no separate record of the current fruit is kept.
class Level64 : public ComponentOf<Level64, LevelScript> {
public:
    static constexpr float kFlickerSeconds = 0.8f;
    static constexpr float kPassDelay = 1.2f;
    static constexpr int kFruitCount = 5;
    static constexpr size_t kBanana = 1;

    Ref<GameObject> correct;
    std::vector<Ref<GameObject>> fruits;

    void start() override {
        StartContract();
        // Owned by the level, so the flicker stops when the level goes.
        timer_ = engine()->timers().every(kFlickerSeconds, [this] { RandomAppear(); }, this);
    }

    void on_destroy() override {
        if (Engine* e = engine()) e->timers().cancel(timer_);
    }

    void RandomAppear() {
        // The draw ignores the last one, so a fruit may stay for two turns, 1.6 seconds. An index
        // with no fruit in the list leaves the plate empty.
        const int r = engine()->services().random.range(0, kFruitCount);
        for (size_t i = 0; i < fruits.size(); ++i)
            if (GameObject* f = fruits[i].get()) f->set_active(int(i) == r);
    }

    void Correct() {
        // The size test must come before fruits[kBanana] is read, as the list is filled from
        // outside the class.
        if (isPassed || fruits.size() <= kBanana) return;
        GameObject* banana = fruits[kBanana].get();
        if (!banana || !banana->active_in_hierarchy()) return;
        CanonicalCorrect(correct.get(), kPassDelay);
    }

    void Wrong(GameObject* wrong) { CanonicalWrong(wrong); }

private:
    TimerHandle timer_;
};

void register_Level64(TypeRegistry& r) {
    r.add<Level64>("Level64")
        .base<LevelScript>()
        .field("correct", &Level64::correct)
        .field("fruits", &Level64::fruits)
        .handler("RandomAppear", &Level64::RandomAppear)
        .handler("Correct", &Level64::Correct)
        .handler("Wrong", &Level64::Wrong);
}

}  // namespace wz::game
