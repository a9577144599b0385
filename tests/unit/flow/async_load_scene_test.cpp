// The loading screen: its bar's easing, its label, the walking figure, and the handover.
#include "flow/async_load_scene.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "flow/game_boot.h"
#include "flow/level_catalog.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/layout/layout_loader.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace wz::game {
namespace {

constexpr float kFrame = 1.f / 60.f;

struct FillCase {
    float fill, target, dt, speed;
    float next;
};

class LoadingBarStepTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(LoadingBarStepTest, EasesTowardsTheTargetAndSnapsOnArrival) {
    const FillCase& c = GetParam();
    EXPECT_NEAR(AsyncLoadScene::NextFill(c.fill, c.target, c.dt, c.speed), c.next, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, LoadingBarStepTest,
    ::testing::Values(FillCase{0, 1, 0.5f, 1, 0.5f},     // half the gap in half a second
                      FillCase{0.5f, 1, 0.1f, 2, 0.6f},  // the speed scales the step
                      FillCase{0.995f, 1, kFrame, 1, 1},  // under 0.01 away: arrived
                      FillCase{0, 1, 2, 1, 1},            // a long frame cannot overshoot
                      FillCase{0.3f, 0.3f, kFrame, 1, 0.3f}));

TEST(LoadingPercentTest, IsTruncatedSoThatOnlyAFullBarReads100) {
    EXPECT_EQ(AsyncLoadScene::Percent(0), 0);
    EXPECT_EQ(AsyncLoadScene::Percent(0.999f), 99);
    EXPECT_EQ(AsyncLoadScene::Percent(1), 100);
}

// The game loads its scenes forgiving faults, so that a player still gets a screen; the scenes
// shipped must have none, which only a strict load shows.
TEST(ShippedScenesTest, LoadWithoutAFault) {
    Engine engine;
    std::string error;
    ASSERT_TRUE(boot_game(engine, error)) << error;  // registers every type the scenes name
    for (const char* scene : {kLoadingScenePath, kMainScenePath}) {
        const std::string path = engine.services().resources.path(scene);
        ASSERT_FALSE(path.empty()) << scene;
        LayoutResult r = LayoutLoader(LayoutFaults::FailLoad).load_file(path, engine.scene().templates());
        EXPECT_TRUE(r.ok()) << r.error_text();
    }
}

// The player's boot: the loading screen, a real background load, then the main scene.
TEST(LoadingScreenTest, FillsToTheEndAndHandsOverToTheMainScene) {
    Engine engine;
    std::string error;
    ASSERT_TRUE(boot_game_with_loading_screen(engine, error)) << error;
    engine.step(kFrame);
    Ref<AsyncLoadScene> screen = AsyncLoadScene::instance;
    ASSERT_TRUE(screen);
    Ref<Image> fill = screen->loadingFill;
    Ref<GameObject> man = screen->progressMan;
    Ref<Text> label = screen->loadingText;
    ASSERT_TRUE(fill && man && label);
    EXPECT_FLOAT_EQ(man->rect().anchored_position().x, -kProgressManHalfTrack);

    Log::clear_recent();
    float last_fill = 0;
    for (int frame = 0; frame < 60 * 60 && !MainScene::Root(); ++frame) {
        screen->WaitForReads();
        engine.step(kFrame);
        if (!fill) break;
        EXPECT_GE(fill->fill_amount, last_fill);  // the bar never goes back
        last_fill = fill->fill_amount;
        EXPECT_NEAR(man->rect().anchored_position().x,
                    last_fill * 2 * kProgressManHalfTrack - kProgressManHalfTrack, 1e-3f);
        EXPECT_EQ(label->text, std::to_string(AsyncLoadScene::Percent(last_fill)) + "%");
    }
    // The bar reached 100 % in the frame that let the scene in; the screen went with it.
    EXPECT_TRUE(Log::contains("===异步加载完成！！！==="));
    ASSERT_NE(MainScene::Root(), nullptr) << "the main scene never arrived";
    engine.step(kFrame);
    EXPECT_FALSE(screen) << "the loading screen is still there";
    EXPECT_TRUE(GameManager::instance);
    EXPECT_GT(LevelCatalog::Count(), 0);
}

}  // namespace
}  // namespace wz::game
