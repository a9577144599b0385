// The pass panel of a list's last level: NEXT would only play it again, so in its place the
// panel says that the list is done and where more levels are. A challenge set's NEXT leads on
// to the set's end panel and stays.
#include <gtest/gtest.h>

#include "../flow/game_test_support.h"
#include "flow/cha_level_manager.h"
#include "flow/christmas_level_manager.h"
#include "flow/level_catalog.h"

namespace wz::game::test {
namespace {

class ListDone : public GameTest {
protected:
    void pass_level_on_screen() {
        StubLevel* level = stub(level_on_screen());
        ASSERT_NE(level, nullptr);
        level->Correct();
        wait(1.1f);
        ASSERT_TRUE(level->pass_reported());
    }
    // Which of NEXT, the list's note and the Christmas note the pass panel shows.
    std::string offers() {
        auto on = [](const auto& ref) { return ref.get() && ref->game_object()->active_self(); };
        auto on_object = [](const Ref<GameObject>& ref) { return ref.get() && ref->active_self(); };
        std::string out;
        if (on(ui().nextButton)) out += "next ";
        if (on_object(ui().listDoneText)) out += "list-done ";
        if (on_object(ui().christmasDoneText)) out += "christmas-done ";
        return out;
    }
};

TEST_F(ListDone, TheLastClassicLevelSaysSoWhereNextWouldReplayIt) {
    use_classic_levels(make_levels(3));
    prefs().set_int("bestLevelNum", 3);
    const std::pair<int, std::string> cases[] = {
        {2, "next "}, {3, "list-done "}, {1, "next "}};
    for (const auto& [level, shown] : cases) {
        SCOPED_TRACE(level);
        LevelManager::curLevelNum = level;
        prefs().set_int("savedLevelNum", level);
        ui().StartClassic();
        pass_level_on_screen();
        EXPECT_EQ(offers(), shown);
    }
}

TEST_F(ListDone, AChallengeSetsTenthLevelKeepsNextForTheSetsEndPanel) {
    ChaLevelManager& cha = *ChaLevelManager::instance.get();
    cha.chaLevels1 = make_levels(kChallengeSetSize, 201);
    GameManager::gameMode = GameMode::Cha1;
    for (int level : {9, 10}) {
        SCOPED_TRACE(level);
        cha.InstantiateChaLevel1(level);
        ui().StartGame();
        pass_level_on_screen();
        EXPECT_EQ(offers(), "next ");
    }
}

TEST_F(ListDone, TheLastChristmasLevelPointsBackToTheOtherLists) {
    ChristmasLevelManager& xmas = *ChristmasLevelManager::instance.get();
    xmas.christmasLevels = make_levels(2, 181);
    ChristmasLevelManager::levelTotalNum = 2;
    GameManager::gameMode = GameMode::Christmas;
    for (const auto& [level, shown] : {std::pair{1, "next "}, std::pair{2, "christmas-done "}}) {
        SCOPED_TRACE(level);
        xmas.InstantiateNewLevel(level);
        ui().StartGame();
        pass_level_on_screen();
        EXPECT_EQ(offers(), shown);
    }
}

}  // namespace
}  // namespace wz::game::test
