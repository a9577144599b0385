// The Christmas entry's countdown label: the time left while locked, the open entry at zero.
#pragma once

#include <string>

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz {
class Button;
class Text;
}  // namespace wz

namespace wz::game {

// Where the entry's looks stand: the locked one above the label, the open one where it was.
inline constexpr float kLockedLookY = 30.f;
inline constexpr float kUnlockedLookY = -30.f;
// Seconds before the entry opens at which the full-screen counter starts: its 3, 2, 1 pop at
// half a second a number, so its last number leaves as the entry opens.
inline constexpr int kFinalCountSeconds = 2;

class CountTime : public ComponentOf<CountTime> {
public:
    Ref<Text> timerText;
    Ref<Button> enterButton;
    Ref<GameObject> locked, unlocked;
    // The full-screen counter shown over the menu for the countdown's last seconds (optional).
    Ref<GameObject> finalCount;
    bool isEnter = false;
    int _counter = 0;

    // "HH:MM:SS" for a number of seconds, each part at least two digits.
    static std::string TimeText(int seconds);

protected:
    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void update(float dt) override;

private:
    void WriteTime();
    void ShowOpen();

    int lastSeen_ = 0;
};

void register_count_time_type(TypeRegistry& registry);

}  // namespace wz::game
