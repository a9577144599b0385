// The input mask's invariant as the random-play check asks it: up only under a panel or a pass
// on its way.
#include "ui/input_mask_check.h"

#include <gtest/gtest.h>

#include "../flow/game_test_support.h"

namespace wz::game::test {
namespace {

class InputMaskCheck : public GameTest {
protected:
    StubLevel* play_classic_level() {
        use_classic_levels(make_levels(2));
        LevelManager::curLevelNum = 1;
        ui().StartClassic();
        step();
        return stub(level_on_screen());
    }
};

TEST_F(InputMaskCheck, AMaskOverNothingIsAFaultAndAPanelOrAPassExcusesIt) {
    StubLevel* level = play_classic_level();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(input_mask_fault(), "") << "the mask is down";

    struct Case {
        const char* what;
        Ref<GameObject> UIManager::*panel;  // shown with the mask; null: none
        bool latched;
        bool fault;
    };
    const Case cases[] = {
        {"nothing over the play", nullptr, false, true},
        {"the hint panel", &UIManager::hintPanel, false, false},
        {"the pass panel", &UIManager::gamePassPanel, false, false},
        {"the skip panel", &UIManager::skipPanel, false, false},
        {"a pass on its way", nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui().mask->set_active(true);
        if (c.panel) (ui().*c.panel)->set_active(true);
        level->isPassed = c.latched;
        const std::string fault = input_mask_fault();
        EXPECT_EQ(!fault.empty(), c.fault) << fault;
        if (c.fault) EXPECT_NE(fault.find("Level-1"), std::string::npos) << fault;
        if (c.panel) (ui().*c.panel)->set_active(false);
        ui().mask->set_active(false);
        level->isPassed = false;
    }
}

// The real path: a right answer raises the mask, the pass panel takes it down.
TEST_F(InputMaskCheck, ARightAnswerHoldsNoFaultFromTheAnswerToThePassPanel) {
    StubLevel* level = play_classic_level();
    ASSERT_NE(level, nullptr);
    level->Correct();
    step();
    EXPECT_TRUE(ui().mask->active_in_hierarchy());
    EXPECT_EQ(input_mask_fault(), "");
    wait(level->passDelay + 0.5f);
    EXPECT_TRUE(level->pass_reported());
    EXPECT_EQ(input_mask_fault(), "");
}

}  // namespace
}  // namespace wz::game::test
