// CountTime: reads GameManager::timer, which the Christmas countdown lowers.
#include "meta/count_time.h"

#include <cstdio>

#include "core/game_manager.h"
#include "core/tag_ids.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/show_hide.h"

namespace wz::game {
namespace {

// Shows the time left until the Christmas entry opens, and swaps the locked look for the open one
// at zero. The component only reads GameManager::timer: on_enable picks the look for the current
// value, then update rewrites the label and watches for zero. ShowOpen finishes by switching off
// the component's own object, and isEnter keeps update from opening the entry a second time.
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

// Moves the object vertically only; its x stays as the layout set it.
void set_y(GameObject* object, float y) {
    if (!object) return;
    RectTransform& rt = object->rect();
    rt.set_anchored_position({rt.anchored_position().x, y});
}

}  // namespace

std::string CountTime::TimeText(int t) {
    char buffer[32];
    // 3661 gives 01:01:01. Hours do not wrap at a day, so 100 hours read 100:00:00, and 32 bytes
    // hold even the largest int.
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t / kSecondsPerHour,
                  (t / kSecondsPerMinute) % kMinutesPerHour, t % kSecondsPerMinute);
    return buffer;
}

void CountTime::awake() {
    if (!timerText) timerText = game_object()->get_component<Text>();
}

void CountTime::WriteTime() {
    if (Text* label = timerText.get()) label->text = TimeText(GameManager::timer);
}

void CountTime::ShowOpen() {
    hide(locked);
    display(unlocked);
    set_y(unlocked.get(), kUnlockedLookY);
    game_object()->set_active(false);
}

void CountTime::on_enable() {
    _counter = GameManager::timer;
    // Starting from the current value means a label enabled with 2 seconds left sees no crossing
    // in update.
    lastSeen_ = _counter;
    isEnter = _counter <= 0;
    if (Button* button = enterButton.get()) button->set_interactable(isEnter);
    WriteTime();
    if (isEnter) {
        ShowOpen();
        return;
    }
    set_y(locked.get(), kLockedLookY);
    display(locked);
    hide(unlocked);
}

// The counter belongs to the menu's moment; it must not stay over whatever screen comes next.
void CountTime::on_disable() {
    hide(finalCount);
}

void CountTime::update(float) {
    if (isEnter) return;
    WriteTime();
    const int left = GameManager::timer;
    // Only a countdown the player is watching gets the counter, not one found nearly over.
    if (left > 0 && left <= kFinalCountSeconds && lastSeen_ > kFinalCountSeconds)
        display(finalCount);
    // Stored after the test above, so a step from 3 to 2 counts as a crossing once; the next frame
    // compares with 2 and does not show the counter again.
    lastSeen_ = left;
    if (left > 0) return;
    isEnter = true;
    engine()->services().prefs->set_int(TagIDs::christmasTimer, 0);
    if (Button* button = enterButton.get()) button->set_interactable(true);
    ShowOpen();
}

void register_count_time_type(TypeRegistry& r) {
    r.add<CountTime>("CountTime")
        .field("timerText", &CountTime::timerText)
        .field("enterButton", &CountTime::enterButton)
        .field("locked", &CountTime::locked)
        .field("unlocked", &CountTime::unlocked)
        .field("finalCount", &CountTime::finalCount)
        .field("isEnter", &CountTime::isEnter);
}

}  // namespace wz::game
