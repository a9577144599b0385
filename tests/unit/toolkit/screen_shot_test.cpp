// ScreenShot: the folder rule, numbered file names with an injected capture, and the time keys.
#include "toolkit/screen_shot.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/base/log.h"
#include "platform/services/services.h"
#include "toolkit_fixture.h"

namespace wz::game {
namespace {

namespace fs = std::filesystem;

class ScreenShotTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The process id keeps test processes running side by side out of each other's folders.
        // Ids can be reused, so the folder is also emptied first; a leftover file would shift the
        // numbering.
        data_dir = fs::temp_directory_path() / ("wizzle-screenshot-" + std::to_string(getpid()));
        fs::remove_all(data_dir);
        engine.services().data_dir = data_dir.string();
        ScreenShot::capture_screen = [this](const std::string& path) {
            captured.push_back(path);
            // The file has to exist on disk because the next number comes from the files already
            // there. Without it the second shot would be 01 again.
            std::ofstream(path) << "png";
            return true;
        };
        scene.create("Dev")->add_component<ScreenShot>();
        frame();
    }
    void TearDown() override {
        ScreenShot::capture_screen = nullptr;
        fs::remove_all(data_dir);
        ToolkitTest::TearDown();
    }

    // Press and release each get a frame, so pressing the same key twice is seen as two presses.
    void press(const char* key) {
        engine.input().queue(InputEvent::key_down(key));
        frame();
        engine.input().queue(InputEvent::key_up(key));
        frame();
    }

    fs::path data_dir;
    std::vector<std::string> captured;
};

TEST_F(ScreenShotTest, KeySSavesNumberedShotsInTheScreenSizeFolder) {
    const fs::path folder = data_dir / "Wizzle_Screenshot" / "750x1334";
    Log::clear_recent();
    press("S");
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(fs::path(captured[0]), folder / "750x1334_01.png");
    EXPECT_TRUE(Log::contains("***Screenshot" + captured[0] + "***"));

    press("s");
    ASSERT_EQ(captured.size(), 2u);
    EXPECT_EQ(fs::path(captured[1]), folder / "750x1334_02.png")
        << "counts the files already there";
}

TEST_F(ScreenShotTest, FolderFollowsTheDeviceScreen) {
    // The component already exists and has run a frame by now, so this shows that the size is read
    // when the shot is taken.
    engine.services().device.screen_width = 1125;
    engine.services().device.screen_height = 2436;
    press("S");
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(fs::path(captured[0]),
              data_dir / "Wizzle_Screenshot" / "1125x2436" / "1125x2436_01.png");
}

TEST_F(ScreenShotTest, FailedCaptureLogsNoShot) {
    ScreenShot::capture_screen = [](const std::string&) { return false; };
    Log::clear_recent();
    press("S");
    EXPECT_FALSE(Log::contains("***Screenshot"));
}

TEST_F(ScreenShotTest, KeysAAndDFreezeAndRestartGameTime) {
    press("A");
    EXPECT_EQ(engine.clock().time_scale(), 0.f);
    // D has to work while the time scale is 0, so key handling cannot depend on game time moving.
    press("D");
    EXPECT_EQ(engine.clock().time_scale(), 1.f);
    EXPECT_TRUE(captured.empty());
}

TEST(ScreenShotNamesTest, FolderAndFileNames) {
    // A trailing Assets folder is replaced by the screenshot folder beside it; any other path is
    // kept whole and added to.
    EXPECT_EQ(ScreenShot::ScreenshotFolder("/proj/Assets", 750, 1334),
              "/proj/Wizzle_Screenshot/750x1334");
    EXPECT_EQ(ScreenShot::ScreenshotFolder("/home/me/.local/share/wizzle", 750, 1334),
              "/home/me/.local/share/wizzle/Wizzle_Screenshot/750x1334");
    struct Case {
        int n;
        const char* name;
    };
    // Numbers are padded to two digits but not cut: 9 becomes 09, and 123 keeps all three.
    for (const Case& c : {Case{1, "750x1334_01.png"}, Case{9, "750x1334_09.png"},
                          Case{10, "750x1334_10.png"}, Case{123, "750x1334_123.png"}})
        EXPECT_EQ(ScreenShot::ScreenshotName(750, 1334, c.n), c.name);
}

}  // namespace
}  // namespace wz::game
