// Which passes are followed by an interstitial advert.
#include "ui/pass_pacing.h"

#include "../flow/game_test_support.h"
#include "flow/cha_level_manager.h"
#include "platform/base/log.h"

namespace wz::game::test {
namespace {

// The classic level passed, and whether an advert is offered: the counter after the pass is
// the next level, so level 5 (counter 6) is the first.
TEST(PassPacing, ClassicPassesOfferAnAdvertEveryThirdLevelFromFive) {
    const std::vector<std::pair<int, bool>> cases = {
        {1, false}, {2, false}, {3, false}, {4, false}, {5, true},  {6, false},  {7, false},
        {8, false}, {11, true}, {14, true}, {17, true}, {20, true}, {21, false}, {23, true},
    };
    for (auto [passed, offered] : cases)
        EXPECT_EQ(classic_pass_offers_advert(passed, false) && advert_due(passed + 1), offered)
            << "level " << passed;
    EXPECT_FALSE(classic_pass_offers_advert(5, true)) << "never once ads are bought off";
}

class PacingInTheShell : public GameTest {
protected:
    // Plays classic level n (of n + 1 layouts) to its pass and says whether an advert was
    // offered.
    bool pass_classic(int n) {
        use_classic_levels(make_levels(n + 1));
        LevelManager::curLevelNum = n;
        prefs().set_int("bestLevelNum", n);
        ui().StartClassic();
        StubLevel* level = stub(level_on_screen());
        Log::clear_recent();
        level->Correct();
        wait(1.1f);
        return Log::contains("ShowInter");
    }
};

TEST_F(PacingInTheShell, OffersFollowTheClassicCounter) {
    EXPECT_FALSE(pass_classic(2));
    EXPECT_TRUE(pass_classic(5));
    EXPECT_FALSE(pass_classic(8));
    EXPECT_TRUE(pass_classic(11));
    UIManager::noAds = true;
    EXPECT_FALSE(pass_classic(11));
}

TEST_F(PacingInTheShell, ChallengePassesIgnoreAdFreeAndReadTheClassicCounter) {
    UIManager::noAds = true;
    ChaLevelManager& cha = *ChaLevelManager::instance.get();
    cha.chaLevels1 = make_levels(3, 201);
    LevelManager::curLevelNum = 9;
    GameManager::gameMode = GameMode::Cha1;
    cha.InstantiateChaLevel1(1);
    ui().StartGame();
    StubLevel* level = stub(level_on_screen());
    Log::clear_recent();
    level->Correct();
    wait(1.1f);
    EXPECT_TRUE(level->pass_reported());
    EXPECT_TRUE(Log::contains("ShowInter"));
    EXPECT_EQ(ChaLevelManager::curLevelNum1, 2);
}

}  // namespace
}  // namespace wz::game::test
