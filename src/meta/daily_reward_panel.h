// The calendar panel: the five day views and the collect button.
#pragma once

#include <vector>

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz {
class Button;
}

namespace wz::game {

class DailyManager;
class DailySignUI;

// The panel closes itself this long after a collection, once the reward has been seen.
inline constexpr float kDailyPanelCloseDelay = 2.f;

class DailyRewardPanel : public ComponentOf<DailyRewardPanel> {
public:
    Ref<DailyManager> dailyManager;
    std::vector<Ref<DailySignUI>> dailyuis;
    Ref<Button> signInBtn;

    void Show(DailyManager* manager);
    void UpdateInfo();
    void OnSignInBtnClick();
    void Hide();
    // The back key closes the calendar as its close button would; false when none is open.
    static bool CloseOpenPanel();

protected:
    void awake() override;

private:
    void CollectViews();
    bool collected_ = false;
};

void register_daily_reward_panel_type(TypeRegistry& registry);

}  // namespace wz::game
