// Named analytics hooks of the game's flow, and the progression events of levels.
#pragma once

#include <string>
#include <string_view>

#include "platform/reflect/type_registry.h"

namespace wz {
class Engine;
}

namespace wz::game {

inline constexpr const char* kProgressionStart = "Start";
inline constexpr const char* kProgressionComplete = "Complete";

// A progression event ("Level_12" started or completed) for the analytics service; nothing is
// sent when the run keeps no analytics.
void send_progression_event(Engine& engine, std::string_view status, std::string_view name);

// Each hook writes one analytics event named after it, with its parameters as given (decimal
// texts), and one engine log line, so a run's story can be read back from either.
class GameLog : public ComponentOf<GameLog> {
public:
    static inline Ref<GameLog> instance;

    void EnterLevelLog(const std::string& levelNumber);
    void EnterChristmasLevelLog(const std::string& levelNumber);
    void EnterChallengeLevelLog(const std::string& levelNumber);
    void UnlockLevelLog(const std::string& oldLevel, const std::string& newLevel);
    void UnlockChristmasLevelLog(const std::string& oldLevel, const std::string& newLevel);
    void UnlockChallengeLevelLog(const std::string& oldLevel, const std::string& newLevel);
    void PassLevelLog(const std::string& levelNumber, const std::string& completedTime);
    void PassChristmasLevelLog(const std::string& levelNumber, const std::string& completedTime);
    void PassChallengeLevelLog(const std::string& levelNumber, const std::string& completedTime);
    void UnlockTipLog(const std::string& levelNumber, const std::string& tipNumber);
    void UnlockChristamsTipLog(const std::string& levelNumber, const std::string& tipNumber);
    void UnlockChallengeTipLog(const std::string& levelNumber, const std::string& tipNumber);
    void SkipLevelLog(const std::string& levelNumber, const std::string& skippedTime);
    void SkipChristmasLevelLog(const std::string& levelNumber, const std::string& skippedTime);
    void SkipChallengeLevelLog(const std::string& levelNumber, const std::string& skippedTime);
    void SignInLog(const std::string& dayNumber, const std::string& buttonName);
    void UnlockSkinLog(const std::string& skinIndex, const std::string& unlockedVideoNumber);
    void ConsumeKeyLog(const std::string& keyNumber, const std::string& remainKeyNumber);
    void StoreConsumeLog(const std::string& productId, const std::string& count);

    static void ResetClassState() { instance.reset(); }

protected:
    void awake() override;
    void on_destroy() override;

private:
    void Hook(std::string_view hook, std::initializer_list<std::pair<const char*, std::string>>);
};

void register_game_log_type(TypeRegistry& registry);

}  // namespace wz::game
