// Developer keys: S saves a numbered screenshot, A freezes game time, D lets it run again.
#pragma once

#include <functional>
#include <string>

#include "platform/reflect/type_registry.h"

namespace wz::game {

inline constexpr const char* kScreenshotKey = "S";
inline constexpr const char* kFreezeKey = "A";
inline constexpr const char* kUnfreezeKey = "D";
inline constexpr const char* kProductName = "Wizzle";

// Writes the picture now on screen to a PNG at the path; false when it could not.
using ScreenCapture = std::function<bool(const std::string& path)>;

// Screenshots go to <data folder>/Wizzle_Screenshot/<W>x<H>/<W>x<H>_NN.png, NN counting on from
// the files already there (at least two digits). W and H are the device's screen in pixels.
class ScreenShot : public ComponentOf<ScreenShot> {
public:
    // Set by the front end, which owns the renderer; without it the key only logs that it
    // cannot. (Meant to move onto the engine's services.)
    static inline ScreenCapture capture_screen;

    // The folder for a screen of this size under `data_dir`. A data path ending in "/Assets"
    // (an editor project's) has that part replaced, so shots land beside the project's assets.
    static std::string ScreenshotFolder(const std::string& data_dir, int width, int height);
    // The file name of the `n`-th shot of a screen of this size.
    static std::string ScreenshotName(int width, int height, int n);

    // Saves the next numbered shot; the path, or "" when nothing was written.
    std::string TakeScreenshot();

protected:
    void update(float dt) override;
};

void register_screen_shot_type(TypeRegistry& registry);

}  // namespace wz::game
