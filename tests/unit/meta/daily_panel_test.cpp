// The calendar panel in the real shell: what the player sees when a day is collected.
#include <gtest/gtest.h>

#include "../flow/game_test_support.h"
#include "meta/daily_reward_panel.h"
#include "meta/daily_sign_ui.h"
#include "platform/input/input.h"

namespace wz::game::test {
namespace {

using DailyPanel = GameTest;

// The "+N key" of the collected day rises into the gap between the day cards and the panel's
// banner: any higher and it sinks into the banner, orange on orange, for days 2 to 4.
TEST_F(DailyPanel, CollectedRewardRisesClearOfTheBanner) {
    auto* panel = engine.scene().find_component<DailyRewardPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->game_object()->active_in_hierarchy()) << "a first start opens the panel";
    GameObject* banner = panel->game_object()->find("Card/Banner");
    ASSERT_NE(banner, nullptr);
    const Vec2 collect = panel->signInBtn->game_object()->rect().world_position();
    engine.input().queue(InputEvent::finger_down(0, collect));
    step();
    engine.input().queue(InputEvent::finger_up(0, collect));
    wait(1.2f);
    ASSERT_TRUE(panel->game_object()->active_in_hierarchy());
    int rising = 0;
    for (const Ref<DailySignUI>& view : panel->dailyuis) {
        GameObject* pop = view->animObj.get();
        if (!pop || !pop->active_in_hierarchy()) continue;
        ++rising;
        const Rect day = view->game_object()->rect().world_bounds();
        const float at = pop->rect().world_position().y;
        EXPECT_GT(at, day.y + day.h) << "above its day card";
        EXPECT_LT(at, banner->rect().world_bounds().y) << "below the banner";
    }
    EXPECT_EQ(rising, 1);
}

}  // namespace
}  // namespace wz::game::test
