// The Christmas countdown itself: once the tip panel has started it, it lowers
// GameManager::timer by the seconds that pass on the device's clock, keeps what is left in the
// store, and catches up on the time the game was closed.
#pragma once

#include <cstdint>

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz::game {

class ChristmasCountdown : public ComponentOf<ChristmasCountdown> {
public:
    static inline Ref<ChristmasCountdown> instance;

    // Starts the countdown from GameManager::timer; one already running goes on.
    void Begin();
    bool running() const { return running_; }

    // What is left of `saved` seconds, saved at wall-clock second `saved_at` (0: unknown), at
    // second `now`. A clock turned back counts as no time passed.
    static int Remaining(int saved, int64_t saved_at, int64_t now);

    static void ResetClassState() { instance.reset(); }

protected:
    void awake() override;
    void update(float dt) override;
    void on_destroy() override;

private:
    int64_t Now() const;
    void Save(int64_t now);

    bool running_ = false;
    int64_t lastTick_ = 0;
};

void register_christmas_countdown_type(TypeRegistry& registry);

}  // namespace wz::game
