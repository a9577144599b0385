// GameLog's hooks and the progression events, written through the engine's analytics service.
#include "ui/game_log.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"

namespace wz::game {
namespace {

// Turns calls from the game's flow into analytics events and log lines. The named GameLog methods
// only pair their arguments with parameter names and hand them to Hook, which writes the log line
// first and then the event, if an engine with analytics is there. Callers reach them through the
// shared `instance`, which awake fills and on_destroy empties, so it has to be checked for null
// before use. send_progression_event is a separate path: it needs no GameLog object and writes no
// log line.
constexpr const char* kProgressionEvent = "progression";

}  // namespace

// The event name stays the same for every level; the level travels as a parameter. Status "Start"
// with name "Level_12" is logged as "progression" with status=Start and name=Level_12.
void send_progression_event(Engine& engine, std::string_view status, std::string_view name) {
    if (Analytics* a = engine.services().analytics.get())
        a->log_event(kProgressionEvent, {{"status", status}, {"name", name}});
}

// The first object to wake keeps the slot; a later one leaves it alone.
void GameLog::awake() {
    if (!instance) instance = this;
}

// Only the object in the slot may empty it, otherwise destroying a duplicate would cut off the one
// still in use.
void GameLog::on_destroy() {
    if (instance.get() == this) instance.reset();
}

// EnterLevelLog("12") arrives here as hook "EnterLevelLog" with one pair, and gives the log line
// "GameLog.EnterLevelLog levelNumber=12" and an event of the same name holding levelNumber "12".
void GameLog::Hook(std::string_view hook,
                   std::initializer_list<std::pair<const char*, std::string>> params) {
    // Made an object explicitly, because a default json value is null and a hook without
    // parameters would then send null instead of an empty object.
    nlohmann::json json = nlohmann::json::object();
    std::string line = "GameLog." + std::string(hook);
    for (const auto& [key, value] : params) {
        // Values stay JSON strings even when they hold digits. A repeated key would overwrite the
        // earlier value here, while the log line would show both.
        json[key] = value;
        line += " " + std::string(key) + "=" + value;
    }
    // Written before the engine is looked up, so the log keeps the hook even when no analytics
    // service runs.
    Log::info(line);
    if (Engine* e = engine())
        if (Analytics* a = e->services().analytics.get()) a->log_event(hook, json);
}

// The string, not the method's name, becomes the event name, so renaming the method alone leaves
// the recorded data unchanged.
void GameLog::EnterLevelLog(const std::string& levelNumber) {
    Hook("EnterLevelLog", {{"levelNumber", levelNumber}});
}
void GameLog::EnterChristmasLevelLog(const std::string& levelNumber) {
    Hook("EnterChristmasLevelLog", {{"levelNumber", levelNumber}});
}
void GameLog::EnterChallengeLevelLog(const std::string& levelNumber) {
    Hook("EnterChallengeLevelLog", {{"levelNumber", levelNumber}});
}
// Both arguments are plain strings, so the compiler won't notice a swap: the level left behind
// comes first, the newly opened one second.
void GameLog::UnlockLevelLog(const std::string& oldLevel, const std::string& newLevel) {
    Hook("UnlockLevelLog", {{"oldLevel", oldLevel}, {"newLevel", newLevel}});
}
void GameLog::UnlockChristmasLevelLog(const std::string& oldLevel, const std::string& newLevel) {
    Hook("UnlockChristmasLevelLog", {{"oldLevel", oldLevel}, {"newLevel", newLevel}});
}
void GameLog::UnlockChallengeLevelLog(const std::string& oldLevel, const std::string& newLevel) {
    Hook("UnlockChallengeLevelLog", {{"oldLevel", oldLevel}, {"newLevel", newLevel}});
}
void GameLog::PassLevelLog(const std::string& levelNumber, const std::string& completedTime) {
    Hook("PassLevelLog", {{"levelNumber", levelNumber}, {"completedTime", completedTime}});
}
void GameLog::PassChristmasLevelLog(const std::string& levelNumber,
                                    const std::string& completedTime) {
    Hook("PassChristmasLevelLog", {{"levelNumber", levelNumber}, {"completedTime", completedTime}});
}
void GameLog::PassChallengeLevelLog(const std::string& levelNumber,
                                    const std::string& completedTime) {
    Hook("PassChallengeLevelLog", {{"levelNumber", levelNumber}, {"completedTime", completedTime}});
}
// The hint panel passes "1" or "2" as tipNumber, for the hint just opened.
void GameLog::UnlockTipLog(const std::string& levelNumber, const std::string& tipNumber) {
    Hook("UnlockTipLog", {{"levelNumber", levelNumber}, {"tipNumber", tipNumber}});
}
void GameLog::UnlockChristamsTipLog(const std::string& levelNumber, const std::string& tipNumber) {
    Hook("UnlockChristamsTipLog", {{"levelNumber", levelNumber}, {"tipNumber", tipNumber}});
}
// The hint panel passes a levelNumber counted across the challenge sets, not the number within one
// set.
void GameLog::UnlockChallengeTipLog(const std::string& levelNumber, const std::string& tipNumber) {
    Hook("UnlockChallengeTipLog", {{"levelNumber", levelNumber}, {"tipNumber", tipNumber}});
}
void GameLog::SkipLevelLog(const std::string& levelNumber, const std::string& skippedTime) {
    Hook("SkipLevelLog", {{"levelNumber", levelNumber}, {"skippedTime", skippedTime}});
}
void GameLog::SkipChristmasLevelLog(const std::string& levelNumber,
                                    const std::string& skippedTime) {
    Hook("SkipChristmasLevelLog", {{"levelNumber", levelNumber}, {"skippedTime", skippedTime}});
}
void GameLog::SkipChallengeLevelLog(const std::string& levelNumber,
                                    const std::string& skippedTime) {
    Hook("SkipChallengeLevelLog", {{"levelNumber", levelNumber}, {"skippedTime", skippedTime}});
}
void GameLog::SignInLog(const std::string& dayNumber, const std::string& buttonName) {
    Hook("SignInLog", {{"dayNumber", dayNumber}, {"buttonName", buttonName}});
}
void GameLog::UnlockSkinLog(const std::string& skinIndex, const std::string& unlockedVideoNumber) {
    Hook("UnlockSkinLog", {{"skinIndex", skinIndex}, {"unlockedVideoNumber", unlockedVideoNumber}});
}
// The keys spent come first, the keys left second.
void GameLog::ConsumeKeyLog(const std::string& keyNumber, const std::string& remainKeyNumber) {
    Hook("ConsumeKeyLog", {{"keyNumber", keyNumber}, {"remainKeyNumber", remainKeyNumber}});
}
void GameLog::StoreConsumeLog(const std::string& productId, const std::string& count) {
    Hook("StoreConsumeLog", {{"productId", productId}, {"count", count}});
}

// No handlers are registered with the type, so the hooks are called from C++.
void register_game_log_type(TypeRegistry& r) {
    r.add<GameLog>("GameLog");
}

}  // namespace wz::game
