// The five-day sign-in calendar: which day can be collected today, and collecting it.
#pragma once

#include <string>
#include <vector>

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz::game {

class DailyRewardPanel;

enum class DailyRewradState { Lock = 0, Got = 1, ToGet = 2 };

struct DailyClass {
    int index = 0;
    DailyRewradState state = DailyRewradState::Lock;
    int Reward = 0;
};

class DailyManager : public ComponentOf<DailyManager> {
public:
    static inline int dayNumber = 5;
    static inline Ref<DailyManager> instance;

    // Taken once, when the manager is made: a run past midnight keeps its date.
    std::string today, yesterday;
    int todayindex = 0;
    std::vector<DailyClass> dailyClasses;
    Ref<DailyRewardPanel> dailyPanel;

    // The date of the last collection; "" when there was none.
    std::string lastSignDay() const;
    bool canSignIn() const;
    void SignIn();
    void CheckSign();
    // True when no day waits to be collected.
    bool UpdateDailyState();
    int GetThisDayIndex();
    void Init7Day();
    std::string GetYesterday() const;

    static void ResetClassState();

protected:
    void awake() override;
    void on_destroy() override;
};

void register_daily_manager_type(TypeRegistry& registry);

}  // namespace wz::game
