// ChristmasCountdown: "christmasTimer" holds the seconds left, "lastDateTime" when that was true.
#include "meta/christmas_countdown.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/game_manager.h"
#include "core/tag_ids.h"
#include "platform/engine.h"
#include "platform/services/services.h"

namespace wz::game {

// Lowers GameManager::timer by real seconds, so time spent with the game closed counts too. awake
// resumes a countdown the store marks as started, Begin starts one, and from then on update
// follows the clock. When one of them acts, it ends in Save, which stores the seconds left
// together with the moment they were true; Remaining works out what is left from such a pair.
int ChristmasCountdown::Remaining(int saved, int64_t saved_at, int64_t now) {
    if (saved_at <= 0 || now <= saved_at) return std::max(saved, 0);
    // With 100 seconds saved at second 1000, second 1030 leaves 70, and second 1200 gives -100,
    // raised to 0 below. Subtracting in 64 bits keeps a long absence from overflowing int.
    const int64_t left = int64_t(saved) - (now - saved_at);
    return int(std::max<int64_t>(left, 0));
}

int64_t ChristmasCountdown::Now() const {
    return engine()->services().clock.unix_seconds();
}

void ChristmasCountdown::awake() {
    if (!instance) instance = this;
    PrefsStore& prefs = *engine()->services().prefs;
    if (prefs.get_int(TagIDs::timerStart, 0) == 0) return;
    const int saved = prefs.get_int(TagIDs::christmasTimer, kChristmasCountdownSeconds);
    const std::string at = prefs.get_string(TagIDs::lastDateTime, "");
    // Text that is not a number (a hand-edited store) counts as unknown: no time passed.
    int64_t saved_at = 0;
    if (std::from_chars(at.data(), at.data() + at.size(), saved_at).ec != std::errc()) saved_at = 0;
    const int64_t now = Now();
    GameManager::timer = Remaining(saved, saved_at, now);
    running_ = true;
    Save(now);
}

void ChristmasCountdown::on_destroy() {
    if (instance.get() == this) instance.reset();
}

void ChristmasCountdown::Begin() {
    if (running_) return;
    running_ = true;
    Save(Now());
}

void ChristmasCountdown::Save(int64_t now) {
    lastTick_ = now;
    PrefsStore& prefs = *engine()->services().prefs;
    prefs.set_int(TagIDs::christmasTimer, GameManager::timer);
    prefs.set_string(TagIDs::lastDateTime, std::to_string(now));
}

void ChristmasCountdown::update(float) {
    if (!running_ || GameManager::timer <= 0) return;
    const int64_t now = Now();
    // Frames within the same second stop here, so update writes the store at most once per clock
    // second.
    if (now == lastTick_) return;
    if (now > lastTick_)
        GameManager::timer = Remaining(GameManager::timer, lastTick_, now);
    // A clock turned back gets here too, with the timer unchanged: counting then goes on from the
    // earlier time.
    Save(now);
}

void register_christmas_countdown_type(TypeRegistry& r) {
    r.add<ChristmasCountdown>("ChristmasCountdown").handler("Begin", &ChristmasCountdown::Begin);
}

}  // namespace wz::game
