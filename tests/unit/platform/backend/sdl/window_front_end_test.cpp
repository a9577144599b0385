// A real window on SDL's dummy video driver (a software framebuffer, no GL): it opens, runs
// frames, carries events from SDL's queue into the engine's input, saves the logical screen
// and closes when asked.
#include "platform/backend/sdl/window_front_end.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/backend/sdl/window_play_front_end.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/play/play_setup.h"
#include "platform/scene/scene.h"

namespace wz {
namespace {

// Runs the window front end and the engine together, without a display, and checks what comes out
// of each stage of a frame. Tests push raw events into SDL's queue, poll carries them to the
// engine, step advances the engine's clock, and draw presents the result. The fixture gives every
// test its own engine and options, but the SDL queue belongs to the whole process, so it is
// emptied before each test. Windows are locals of the test body, so they are destroyed before the
// engine they draw.
class WindowFrontEndTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The last argument 0 keeps a value already in the environment, so a run can still pick
        // another driver. SDL reads these variables when a subsystem starts, hence setting them
        // before the first test.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    void SetUp() override {
        // SDL keeps events across windows; start each test with an empty queue.
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // SDL counts starts per subsystem, so this gives back only the reference SetUp took.
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    WindowOptions options_ = [] {
        WindowOptions o;
        o.software = true;
        return o;
    }();
    Engine engine_;
};

TEST_F(WindowFrontEndTest, RunsTheGivenFramesAndCallsBackBeforeEach) {
    int calls = 0;
    options_.max_frames = 3;
    EXPECT_EQ(run_window(engine_, options_,
                         [&](Engine& e) {
                             // The callback comes before the step: calls 0, 1 and 2 see frames 0,
                             // 1 and 2, and the clock stands at 3 after the last step.
                             EXPECT_EQ(e.clock().frame(), uint64_t(calls));
                             ++calls;
                         }),
              kWindowClosed);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(engine_.clock().frame(), 3u);
}

TEST_F(WindowFrontEndTest, AClickInTheMiddleOfTheWindowIsFingerZeroInTheMiddleOfTheScreen) {
    GameWindow window(engine_.scene().screen_size(), options_);
    ASSERT_TRUE(window.ok()) << window.error();
    int w = 0, h = 0;
    SDL_GetWindowSize(window.sdl_window(), &w, &h);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.windowID = SDL_GetWindowID(window.sdl_window());
    click.button.button = SDL_BUTTON_LEFT;
    click.button.state = SDL_PRESSED;
    click.button.x = w / 2;
    click.button.y = h / 2;
    ASSERT_EQ(SDL_PushEvent(&click), 1);
    ASSERT_TRUE(window.poll(engine_));
    engine_.step(1 / 60.f);
    EXPECT_TRUE(engine_.input().primary_held());
    // Half of 750 x 1334. Halving an odd window size drops half a point, which in a window 450
    // wide is about 0.8 logical units, well inside the tolerance of 3.
    EXPECT_NEAR(engine_.input().primary_position().x, 375, 3);
    EXPECT_NEAR(engine_.input().primary_position().y, 667, 3);
}

TEST_F(WindowFrontEndTest, SavesTheLogicalScreenWhateverTheWindowSize) {
    GameWindow window(engine_.scene().screen_size(), options_);
    ASSERT_TRUE(window.ok()) << window.error();
    engine_.step(1 / 60.f);
    window.draw(engine_);
    // The process id keeps test runs going on side by side from overwriting each other's picture.
    auto path = std::filesystem::temp_directory_path() / ("wizzle_window_shot_" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(window.screenshot(path.string()));
    SDL_Surface* png = IMG_Load(path.string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 750);
    EXPECT_EQ(png->h, 1334);
    SDL_FreeSurface(png);
    std::filesystem::remove(path);
}

TEST_F(WindowFrontEndTest, AWindowWhereNothingChangesRestsUntilItIsUncovered) {
    GameWindow window(engine_.scene().screen_size(), options_);
    ASSERT_TRUE(window.ok()) << window.error();
    ASSERT_TRUE(window.poll(engine_));
    engine_.step(1 / 60.f);
    EXPECT_TRUE(window.draw(engine_));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(window.poll(engine_));
        engine_.step(1 / 60.f);
        EXPECT_FALSE(window.draw(engine_));
    }
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.windowID = SDL_GetWindowID(window.sdl_window());
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    ASSERT_EQ(SDL_PushEvent(&exposed), 1);
    ASSERT_TRUE(window.poll(engine_));
    // No step comes between the event and this draw, so the uncovering alone causes the picture to
    // be presented again.
    EXPECT_TRUE(window.draw(engine_));
    // Two presented: the first draw and the one after the uncovering. Three rested: the passes of
    // the loop.
    EXPECT_EQ(window.presenter().presented(), 2u);
    EXPECT_EQ(window.presenter().rested(), 3u);
}

TEST_F(WindowFrontEndTest, QuittingClosesTheWindow) {
    GameWindow window(engine_.scene().screen_size(), options_);
    ASSERT_TRUE(window.ok()) << window.error();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(window.poll(engine_));
    EXPECT_TRUE(window.closed());
}

// A missing or unreadable file counts as false, the same as a wrong size.
bool is_png_of(const std::filesystem::path& path, int w, int h) {
    SDL_Surface* png = IMG_Load(path.string().c_str());
    if (!png) return false;
    bool right = png->w == w && png->h == h;
    SDL_FreeSurface(png);
    return right;
}

TEST_F(WindowFrontEndTest, APlayInTheWindowKeepsItsPicturesAfterThePlayerClosesIt) {
    WindowPlayFrontEnd front_end(options_);
    PlaySetup setup;
    setup.screen_width = 750;
    // Taller than the 1334 the other tests see, so the size checks below pass only if the setup's
    // size reaches the picture.
    setup.screen_height = 1624;
    std::string error;
    Engine* engine = front_end.open(setup, "", error);
    ASSERT_NE(engine, nullptr) << error;
    front_end.frame(1 / 60.f);
    auto path = std::filesystem::temp_directory_path() / ("wizzle_window_play_" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(front_end.screenshot(path.string(), error)) << error;
    EXPECT_TRUE(is_png_of(path, 750, 1624));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    front_end.frame(1 / 60.f);
    EXPECT_TRUE(front_end.closed());
    front_end.frame(1 / 60.f);  // the run goes on unseen
    // The frame that met the quit counts too: one before it, the quit's own, and one after
    // closing.
    EXPECT_EQ(front_end.engine()->clock().frame(), 3u);
    // With the first picture gone, the next check can't pass on the old file.
    std::filesystem::remove(path);
    ASSERT_TRUE(front_end.screenshot(path.string(), error)) << error;
    EXPECT_TRUE(is_png_of(path, 750, 1624));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace wz
