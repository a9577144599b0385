// A play front end that shows its frames in a window, for demos a player can watch.
#include "platform/backend/sdl/window_play_front_end.h"

#include "platform/backend/sdl/sdl_offscreen.h"
#include "platform/backend/sdl/sdl_renderer.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/play/play_setup.h"
#include "platform/render/scene_drawer.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"

namespace wz {
namespace {

// What shows where the scene draws nothing, as in the window.
constexpr Color kClearColour{0, 0, 0, 1};

}  // namespace

// The options are kept because the window is made later, in open(), and may be made again for
// another screen size.
WindowPlayFrontEnd::WindowPlayFrontEnd(WindowOptions options) : options_(std::move(options)) {}

// The engine goes first, then what it was drawn with. Left to the members' own destruction, the
// order would be the reverse of their declaration, with the engine last.
WindowPlayFrontEnd::~WindowPlayFrontEnd() {
    close();
    window_.reset();
    offscreen_.reset();
}

Engine* WindowPlayFrontEnd::open(const PlaySetup& setup, const std::string& data_dir,
                                 std::string& error) {
    // The previous engine is gone before the new one is built, so after any failure below engine()
    // returns null.
    close();
    auto engine = new_play_engine(setup, data_dir, error);
    if (!engine) return nullptr;
    const Vec2 screen = engine->scene().screen_size();
    // closed_ is never cleared, so a window the player closed stays closed for later scripts too.
    if (!closed_ && (!window_ || !(window_screen_ == screen))) {
        // Without this the new window would be constructed while the old one still existed.
        window_.reset();
        window_ = std::make_unique<GameWindow>(screen, options_);
        window_screen_ = screen;
        if (!window_->ok()) {
            // The message is read before reset() destroys the window that holds it. With window_
            // null, the next open() tries again.
            error = "no window: " + window_->error();
            window_.reset();
            return nullptr;
        }
    }
    engine_ = std::move(engine);
    return engine_.get();
}

// The window is left open for the next script.
void WindowPlayFrontEnd::close() {
    engine_.reset();
}

void WindowPlayFrontEnd::frame(float dt) {
    if (!engine_) return;
    // Polling comes before the step, so the frame in which the player closes the window still
    // steps the engine below.
    if (window_ && !window_->poll(*engine_, false)) {
        closed_ = true;
        window_.reset();
        Log::info("window: closed; the rest of the run goes on without showing it");
    }
    engine_->step(dt);
    if (!window_) return;
    window_->draw(*engine_);
    window_->pace();
}

bool WindowPlayFrontEnd::screenshot(const std::string& path, std::string& error) {
    if (!engine_) {
        error = "nothing to draw: the game is not running";
        return false;
    }
    bool saved;
    if (window_) {
        // Draws the scene as it stands, without a step, so taking a picture does not advance the
        // game.
        window_->draw(*engine_);
        saved = window_->screenshot(path);
    } else {
        // The player closed the window, but the run still owes its pictures.
        Vec2 size = engine_->scene().screen_size();
        // Kept between pictures and rebuilt only when the screen size changes.
        if (!offscreen_ || !(offscreen_screen_ == size)) {
            offscreen_ = std::make_unique<SdlOffscreen>(int(size.x), int(size.y));
            offscreen_screen_ = size;
        }
        if (!offscreen_->ok()) {
            error = "no offscreen renderer (see the log)";
            return false;
        }
        Renderer& renderer = offscreen_->renderer();
        renderer.begin_frame(kClearColour);
        draw_scene(engine_->scene(), renderer);
        renderer.end_frame();
        saved = renderer.save_png(path);
    }
    if (!saved) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace wz
