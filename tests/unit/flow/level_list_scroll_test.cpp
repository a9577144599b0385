// The classic level list opens on the current level: every visit, whatever the list was
// scrolled to before, with no row cut off at the top.
#include <gtest/gtest.h>

#include "flow/scroll_center_on_item.h"
#include "game_test_support.h"
#include "platform/ui/scroll_rect.h"

namespace wz::game::test {
namespace {

class LevelListScroll : public GameTest {
protected:
    ScrollCenterOnItem& centring() {
        auto found = engine.scene().find_components<ScrollCenterOnItem>();
        EXPECT_FALSE(found.empty());
        return *found.front();
    }
    ScrollRect& scroll() { return *centring().scrollRect.get(); }
    Rect viewport() { return scroll().viewport.get()->rect().world_bounds(); }
    Rect button(int level) {
        return centring().levelGrid[size_t(level - 1)].get()->rect().world_bounds();
    }
    void open_list() {
        ui().ShowLevelPanel();
        wait(0.5f);  // the centring glides
    }
    void close_list() {
        ui().HideLevelPanel();
        step();
    }
};

TEST_F(LevelListScroll, TheFirstVisitShowsTheFirstRowWhole) {
    LevelManager::curLevelNum = 1;
    open_list();
    EXPECT_LE(button(1).y + button(1).h, viewport().y + viewport().h + 0.5f);
    EXPECT_GE(button(1).y, viewport().y);
}

TEST_F(LevelListScroll, EveryVisitCentresTheCurrentLevelWhereverTheListWasLeft) {
    for (int level : {25, 33, 30}) {
        SCOPED_TRACE(level);
        LevelManager::curLevelNum = level;
        open_list();
        const float centre = viewport().y + viewport().h / 2;
        EXPECT_NEAR(button(level).y + button(level).h / 2, centre, 2.f);
        scroll().set_normalized_position({0, 0.9f});  // the player scrolls away and leaves
        step();
        close_list();
    }
}

TEST_F(LevelListScroll, APlayerWhoSolvedEveryLevelComesBackToTheLastOne) {
    LevelManager::curLevelNum = 1;
    open_list();
    scroll().set_normalized_position({0, 1});
    step();
    close_list();
    LevelManager::curLevelNum = LevelManager::levelTotalNum;
    const int last = LevelManager::curLevelNum;
    ASSERT_GT(last, 12);
    open_list();
    const Rect b = button(last);
    const Rect v = viewport();
    // A button in the bottom rows cannot come up to the middle: the list then stops at its end,
    // with the button whole in view.
    if (scroll().normalized_position().y < 0.001f) {
        EXPECT_GE(b.y, v.y);
        EXPECT_LE(b.y + b.h, v.y + v.h + 0.5f);
    } else {
        EXPECT_NEAR(b.y + b.h / 2, v.y + v.h / 2, 2.f);
    }
}

}  // namespace
}  // namespace wz::game::test
