// AdManager over the local ad network: retries that wait longer each time, and which reward runs.
#include "ui/ad_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/register_types.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"

namespace wz::game {
namespace {

// Plays the ad manager against the engine's local ad network, with time moved on by stepping
// frames. The tests switch filling on or off, let the manager load and retry, then look at the
// network's state and the log lines it leaves. The manager is held in static state, so each test
// resets it before and after. Whether the manager or the network starts first matters, and both
// orders are covered.
constexpr float kFrame = 1.f / 60.f;

TEST(AdRetryDelay, StartsShortDoublesAndStopsGrowing) {
    // The wait is 0.5 doubled for each failure after the first, capped at 30: six failures give
    // 0.5 x 32 = 16, and seven would give 32 but stop at 30. Zero failures count as one, and 50
    // shows that a long run of failures stays at the cap.
    const std::pair<int, float> cases[] = {{0, 0.5f}, {1, 0.5f}, {2, 1},  {3, 2},
                                           {6, 16},   {7, 30},   {50, 30}};
    for (auto [failures, delay] : cases)
        EXPECT_FLOAT_EQ(ad_retry_delay(failures), delay) << failures;
}

class AdManagerTest : public ::testing::Test {
protected:
    Engine engine;
    // Refers into the engine, so it has to be declared after it: members are built in order of
    // declaration.
    AdNetwork& ads = *engine.services().ads;

    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            registered = true;
            register_platform_types();
            register_ad_manager_type(TypeRegistry::instance());
        }
        AdManager::ResetClassState();
        Log::clear_recent();
    }
    void TearDown() override { AdManager::ResetClassState(); }

    // Some tests call this and drop the result, just to bring the manager into being at that
    // point.
    AdManager& manager() { return *AdManager::Get(&engine); }
    // Rounds to whole frames, so 0.5 seconds is 30 steps. No real time is spent waiting.
    void wait(float seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) engine.step(kFrame);
    }
    static int log_lines(std::string_view text) {
        const auto& lines = Log::recent();
        return int(std::count_if(lines.begin(), lines.end(), [text](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }
};

TEST_F(AdManagerTest, ANetworkThatNeverFillsIsAskedAFewTimesAMinuteNotEveryFrame) {
    ads.set_fill(false);
    manager();
    ads.initialize();
    wait(60);
    // Leaving load time aside, tries fall at 0, 0.5, 1.5, 3.5, 7.5, 15.5 and 31.5 seconds, and the
    // next at 61.5 is past the minute. That makes about seven, where asking every frame would make
    // 3600.
    const int tries = log_lines("InterstitialAdLoadFailedEvent");
    EXPECT_GE(tries, 5);
    EXPECT_LE(tries, 10) << "0.5, 1, 2, 4, 8, 16, then every 30 s";
    EXPECT_FALSE(ads.is_interstitial_ready());
}

TEST_F(AdManagerTest, ARetryAfterTheNetworkRecoversLoadsAndTheWaitStartsShortAgain) {
    ads.set_fill(false);
    manager();
    ads.initialize();
    wait(10);  // several failures: the next try is some seconds away
    ads.set_fill(true);
    // After the failure near 7.5 seconds the next try is due near 15.5, so 20 more seconds reach
    // it with time left to load.
    wait(20);
    EXPECT_TRUE(ads.is_interstitial_ready());
    EXPECT_TRUE(ads.is_rewarded_ready()) << "rewarded videos are asked for again too";
    EXPECT_TRUE(ads.banner_visible()) << "a loaded banner goes up at the bottom";
    ads.set_fill(false);
    ads.show_interstitial();
    wait(3.5f);  // the advert ends, the reload fails at once
    Log::clear_recent();
    // One second holds the retry due after 0.5 but not the one a full second after that. Had the
    // failure count carried on from before the success, the wait would be many seconds and no line
    // would appear.
    wait(1.0f);
    EXPECT_EQ(log_lines("InterstitialAdLoadFailedEvent"), 1)
        << "after a success the first retry comes half a second after the failure";
}

TEST_F(AdManagerTest, OnlyTheLatestRewardRequestIsPaidAndOnlyForAVideoWatchedToItsEnd) {
    ads.set_fill(false);
    manager();
    int first = 0, second = 0, third = 0;
    manager().ShowReward([&first] { ++first; });
    EXPECT_EQ(ads.showing(), AdKind::None) << "nothing ready: nothing shown, the request kept";
    EXPECT_TRUE(Log::contains("ShowRewardFirst False"));
    ads.set_fill(true);
    // Asks for a video directly, so the test need not wait for a retry.
    ads.load_rewarded();
    wait(0.5f);
    // This request replaces the one kept from the first call, so the video pays second and leaves
    // first at 0.
    manager().ShowReward([&second] { ++second; });
    EXPECT_EQ(ads.showing(), AdKind::Rewarded);
    wait(5.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    wait(0.5f);
    manager().ShowReward([&third] { ++third; });
    ASSERT_EQ(ads.showing(), AdKind::Rewarded);
    wait(2);
    // Two seconds in, the video is still running, so this is an early close. The wait after it
    // gives a late reward time to show up.
    ads.close_advert();
    wait(1);
    EXPECT_EQ(third, 0) << "closed early: no reward";
    EXPECT_EQ(second, 1);
}

TEST_F(AdManagerTest, AnInterstitialShowsOnlyWhenOneIsReady) {
    manager();
    manager().ShowInter();
    EXPECT_TRUE(Log::contains("ShowInter False"));
    EXPECT_EQ(ads.showing(), AdKind::None);
    ads.stock_ready();
    manager().ShowInter();
    EXPECT_TRUE(Log::contains("ShowInterSuccess"));
    EXPECT_EQ(ads.showing(), AdKind::Interstitial);
}

TEST_F(AdManagerTest, AManagerMadeAfterTheSdkStartedStillLoadsEverything) {
    ads.initialize();
    wait(0.5f);
    // The network's start has already passed, so a manager that merely waited for it to happen
    // would load nothing.
    manager();
    wait(1);
    EXPECT_TRUE(ads.is_interstitial_ready());
    EXPECT_TRUE(ads.is_rewarded_ready());
}

}  // namespace
}  // namespace wz::game
