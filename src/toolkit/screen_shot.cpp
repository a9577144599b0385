// ScreenShot: the developer keys, the screenshot folder rule and the numbered file names.
#include "toolkit/screen_shot.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/services/resources.h"
#include "platform/services/services.h"

namespace wz::game {

namespace {

constexpr std::string_view kAssetsTail = "/Assets";
constexpr float kFrozen = 0;
constexpr float kRunning = 1;

std::string screen_text(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// Counts regular files of any kind directly in the folder, without descending into subfolders. A
// folder that can't be opened counts as 0, because the error code overload doesn't throw on
// opening.
int files_in(const std::string& folder) {
    std::error_code ec;
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec)) ++n;
    return n;
}

}  // namespace

// For "/proj/Assets" at 1080x1920 the result is "/proj/Wizzle_Screenshot/1080x1920". Only an exact
// ending is cut: "/proj/Assets/" with a trailing slash is left whole.
std::string ScreenShot::ScreenshotFolder(const std::string& data_dir, int width, int height) {
    std::string base = data_dir;
    if (std::string_view(base).ends_with(kAssetsTail))
        base.resize(base.size() - kAssetsTail.size());
    return base + "/" + kProductName + "_Screenshot/" + screen_text(width, height);
}

std::string ScreenShot::ScreenshotName(int width, int height, int n) {
    // Sixteen characters hold any 32-bit int with its sign and terminator. 7 becomes "07" and 123
    // stays "123".
    char number[16];
    std::snprintf(number, sizeof number, "%02d", n);
    return screen_text(width, height) + "_" + number + ".png";
}

// The data folder and the capture function are checked before anything touches the disk, so a shot
// that can't be taken leaves no empty folder behind.
std::string ScreenShot::TakeScreenshot() {
    Engine* e = engine();
    if (!e) return "";
    const Services& services = e->services();
    if (services.data_dir.empty()) {
        Log::warning("ScreenShot: no data folder to save screenshots in");
        return "";
    }
    if (!capture_screen) {
        Log::warning("ScreenShot: this front end cannot capture the screen");
        return "";
    }
    const int w = services.device.screen_width, h = services.device.screen_height;
    const std::string folder = ScreenshotFolder(services.data_dir, w, h);
    if (!ensure_dir(folder)) return "";
    // The folder has to exist by now, for the count and for the write. With three files in it the
    // next shot is number 04.
    const std::string path = folder + "/" + ScreenshotName(w, h, files_in(folder) + 1);
    if (!capture_screen(path)) {
        Log::warning("ScreenShot: could not write " + path);
        return "";
    }
    Log::info("***Screenshot" + path + "***");
    return path;
}

// The keys are tested independently, so if freeze and unfreeze go down in the same frame, unfreeze
// is applied last and time runs.
void ScreenShot::update(float) {
    Engine* e = engine();
    if (!e) return;
    const Input& input = e->input();
    if (input.key_down(kScreenshotKey)) TakeScreenshot();
    if (input.key_down(kFreezeKey)) e->clock().set_time_scale(kFrozen);
    if (input.key_down(kUnfreezeKey)) e->clock().set_time_scale(kRunning);
}

void register_screen_shot_type(TypeRegistry& r) {
    r.add<ScreenShot>("ScreenShot");
}

}  // namespace wz::game
