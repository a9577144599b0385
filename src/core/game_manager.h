// Global game state: the UI state, the play mode, the key balance and the debug keys.
#pragma once

#include <optional>

#include "core/game_state.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/time/timer_service.h"

namespace wz {
class PrefsStore;
}

namespace wz::game {

// Font sizes of the key balance label once the number needs more room.
inline constexpr float kKeyTextSizeHundreds = 50;
inline constexpr float kKeyTextSizeThousands = 40;

// Where the Christmas countdown starts, in seconds.
inline constexpr int kChristmasCountdownSeconds = 900;

// The size the key label takes for a balance, or nothing where the laid-out size stays.
std::optional<float> key_text_size(int key_num);

class GameManager : public ComponentOf<GameManager> {
public:
    static inline Ref<GameManager> instance;

    static inline GameState gameState = GameState::Menu;
    static inline GameMode gameMode = GameMode::Classic;
    static inline int KeyNum = 1;
    static inline int rd = 0;
    // The Christmas countdown display reads it; nothing here changes it.
    static inline int timer = kChristmasCountdownSeconds;

    bool timerStart = false;
    bool isShown = false;
    TimerHandle limiTimer;

    // Hides `obj` after `duration` seconds of game time. The timer has no owner, as the shell's
    // timers do, but holds the object by handle: an object destroyed meanwhile is left alone.
    static void DelayHide(GameObject* obj, float duration);

    // Adds `num` (negative to spend) to the balance, shows it and saves it at once.
    void UpdateKeys(int num);
    void SetKeyTextSize();
    void CancelLimit();

    // Whether the scene's start-up (state Menu, saved mode) has run since this boot.
    bool started_up() const { return started_up_; }

    static void ResetClassState();

protected:
    void awake() override;
    void start() override;
    void update(float dt) override;
    void on_destroy() override;

private:
    PrefsStore& prefs() const;
    void ForcePass();
    void ShowPass();

    bool started_up_ = false;
};

void register_game_manager_type(TypeRegistry& registry);

}  // namespace wz::game
