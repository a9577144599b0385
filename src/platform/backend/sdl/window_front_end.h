// The game in a desktop window: a resizable window showing the letter-boxed logical screen, the
// fixed-rate frame loop, and the phone's touches and sensors stood in for by mouse and keys.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/sdl/window_input.h"
#include "platform/backend/sdl/window_pacer.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite_catalog.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace wz {

class Engine;
class Input;
class SdlRenderer;

constexpr int kDefaultWindowWidth = 450;
constexpr int kWindowFramesPerSecond = 60;
// What run_window returns: the player closed the window (or the frame budget ran out), or no
// window could be opened (the log says why).
constexpr int kWindowClosed = 0;
constexpr int kWindowFailed = 1;

struct WindowOptions {
    std::string title = "Wizzle";
    int width = kDefaultWindowWidth;
    // 0: the width times the screen's aspect, 800 for the standard 750 x 1334 screen, so a
    // taller simulated phone gets a taller window. Either way it shrinks to fit the desktop.
    int height = 0;
    int frames_per_second = kWindowFramesPerSecond;
    long max_frames = 0;        // stop after this many frames (checks and demos); 0: until closed
    bool software = false;      // use SDL's software renderer even where a faster one exists
    PathResolver resolve_path;  // where content/ is found; unset: game_files_root()
    bool show_keys = false;     // open with the key table over the game (a first start)
    std::function<void(Engine&)> on_mark;  // the mark key (a recording's screenshot)
};

// One window and its renderer. The frame loop is the caller's (run_window below is the usual
// one): poll, step the engine, draw, pace.
class GameWindow {
public:
    GameWindow(Vec2 logical_size, const WindowOptions& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    // Takes SDL's events since the last call and queues what they stand for into the engine's
    // input. With `forward_input` off (a demo playing itself) only closing and resizing count.
    // False once the player has closed the window.
    bool poll(Engine& engine, bool forward_input = true);
    // Draws the scene and shows it, unless the window already shows exactly that picture: a
    // screen where nothing moves costs no rasterising. True when a frame was presented.
    bool draw(Engine& engine);
    // Waits out the rest of the frame (the first one began when the window opened), taking
    // SDL's events off its queue as they come for the next poll.
    void pace();
    // The logical screen as last drawn, as a PNG.
    bool screenshot(const std::string& path);

    bool closed() const { return closed_; }
    // Whether SDL gave a hardware-accelerated renderer (else its software one).
    bool accelerated() const { return accelerated_; }
    SdlRenderer& renderer() { return *renderer_; }
    SDL_Window* sdl_window() { return window_; }
    const WindowInput& input_mapping() const { return input_; }
    const RestingPresenter& presenter() const { return *presenter_; }
    // Shows or hides the key table over the game, as its key does.
    void show_keys(bool shown) { input_.show_keys(shown); }
    // Whether the player pressed the mark key since the last call.
    bool take_mark() { return input_.take_mark(); }

private:
    void update_view();
    void handle(const SDL_Event& e, Input& input, bool forward_input);

    Vec2 logical_size_;
    std::string error_;
    bool video_started_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<RestingPresenter> presenter_;
    std::vector<SDL_Event> waited_;  // taken off SDL's queue while pacing, not yet polled
    std::optional<float> key_table_font_size_;
    bool accelerated_ = false;
    WindowInput input_;
    FramePacer pacer_;
    bool typing_ = false;
    bool closed_ = false;
};

// Runs `engine` in a window at a fixed rate until the player closes it: each frame polls the
// events into the engine's input, calls `before_frame`, steps the engine by one frame's time,
// draws and waits. The game should already be booted on the engine.
int run_window(Engine& engine, const WindowOptions& options = {},
               std::function<void(Engine&)> before_frame = {});

}  // namespace wz
