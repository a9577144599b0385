// The desktop window and its frame loop.
#include "platform/backend/sdl/window_front_end.h"

#include <string_view>

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/sdl_renderer.h"
#include "platform/backend/sdl/window_overlay.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/input_field.h"

namespace wz {
namespace {

// What shows where the scene draws nothing, as headless pictures have it.
constexpr Color kClearColour{0, 0, 0, 1};
// A window this small still shows something and keeps the mapping finite.
constexpr int kMinWindowSide = 100;
// Room left for the desktop's panels and the window's frame when a window must shrink to fit.
constexpr float kDesktopShare = 0.9f;
constexpr double kMillisecondsPerSecond = 1000.0;

double seconds_now() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

// The window size asked for, shrunk (keeping its shape) to fit the desktop it opens on.
SDL_Point window_size_for(Vec2 logical, const WindowOptions& options) {
    float w = float(std::max(options.width, kMinWindowSide));
    float h = options.height > 0 ? float(options.height) : std::round(w * logical.y / logical.x);
    SDL_Rect desk;
    if (SDL_GetDisplayUsableBounds(0, &desk) == 0 && desk.w > 0 && desk.h > 0) {
        float fit = std::min({1.f, desk.w * kDesktopShare / w, desk.h * kDesktopShare / h});
        w *= fit;
        h *= fit;
    }
    return {std::max(kMinWindowSide, int(std::lround(w))),
            std::max(kMinWindowSide, int(std::lround(h)))};
}

}  // namespace

GameWindow::GameWindow(Vec2 logical_size, const WindowOptions& options)
    : logical_size_(logical_size), pacer_(1.0 / std::max(1, options.frames_per_second)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("cannot start SDL video: ") + SDL_GetError();
        return;
    }
    video_started_ = true;
    // A click that brings the window forward is also a touch, as on a phone's screen.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The mouse is mapped on its own; touches it faked would be extra fingers.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    SDL_Point size = window_size_for(logical_size, options);
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(window_, kMinWindowSide, kMinWindowSide);
    // An offscreen window has no screen to accelerate for, and bringing up GL there (a software
    // Mesa) costs more than the whole game's start-up.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool offscreen = driver && (std::string_view(driver) == "offscreen" ||
                                std::string_view(driver) == "dummy");
    if (!options.software && !offscreen)
        sdl_renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl_renderer_) {
        sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdl_renderer_) {
        error_ = std::string("cannot draw in the window: ") + SDL_GetError();
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl_renderer_, &info) == 0) {
        accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        Log::info(std::string("window: drawing with SDL's ") + info.name + " renderer");
    }

    SdlRenderer::Options render_options;
    render_options.logical_width = int(logical_size.x);
    render_options.logical_height = int(logical_size.y);
    render_options.letterbox = true;
    render_options.resolve_path = options.resolve_path;
    renderer_ = std::make_unique<SdlRenderer>(sdl_renderer_, std::move(render_options));
    presenter_ = std::make_unique<RestingPresenter>(*renderer_);

    update_view();
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    if (SDL_GetMouseFocus() == window_) input_.set_mouse_position(Vec2(float(mx), float(my)));
    SDL_StopTextInput();  // SDL starts with it on; a field asks for it
    pacer_.start(seconds_now());
}

GameWindow::~GameWindow() {
    presenter_.reset();
    renderer_.reset();
    if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::update_view() {
    int w = 0, h = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (SDL_GetRendererOutputSize(sdl_renderer_, &ow, &oh) != 0) {
        ow = w;
        oh = h;
    }
    input_.set_view(
        WindowView(Vec2(float(w), float(h)), Vec2(float(ow), float(oh)), logical_size_));
}

bool GameWindow::poll(Engine& engine, bool forward_input) {
    if (!ok()) return false;
    Input& input = engine.input();
    // The keyboard comes up while a field has the focus, as on a phone, so typing elsewhere
    // brings up no input method and types nothing.
    bool typing = InputField::focused_in(engine.scene()) != nullptr;
    if (typing != typing_) {
        typing_ = typing;
        if (typing)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    input_.set_typing(typing);
    for (const SDL_Event& e : waited_) handle(e, input, forward_input);
    waited_.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, input, forward_input);
    if (forward_input)
        for (InputEvent& event : input_.end_of_frame()) input.queue(std::move(event));
    return !closed_;
}

void GameWindow::handle(const SDL_Event& e, Input& input, bool forward_input) {
    if (e.type == SDL_QUIT ||
        (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
        closed_ = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        update_view();
    // What the desktop shows of a window it uncovered, resized or brought back is not ours to
    // trust, nor is the canvas of a renderer that lost its textures: show the frame again.
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET ||
        (e.type == SDL_WINDOWEVENT &&
         (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)))
        presenter_->invalidate();
    if (!forward_input) return;
    for (InputEvent& event : input_.handle(e)) input.queue(std::move(event));
}

bool GameWindow::draw(Engine& engine) {
    if (!ok()) return false;
    // The desk's view of the phone, over the game and never part of it.
    return presenter_->draw(engine.scene(), kClearColour, [this](Renderer& out) {
        Vec3 gravity = input_.acceleration();
        if (shows_pose(gravity)) {
            std::optional<Vec2> turn = input_.turn();
            draw_pose_indicator(out, turn ? PhoneTurn{turn->x, turn->y}
                                          : turn_for_gravity(gravity));
        }
        if (input_.keys_shown()) {
            // The window's screen never changes size, so neither does the table's fit.
            if (!key_table_font_size_) key_table_font_size_ = key_table_font_size(out);
            draw_key_table(out, *key_table_font_size_);
        }
    });
}

void GameWindow::pace() {
    double now = seconds_now();
    double deadline = now + pacer_.wait_after(now);
    // A resting window sleeps here until the next frame is due; events that come meanwhile
    // wake it only to be put aside, so game time keeps its fixed steps.
    for (;;) {
        int wait_ms = int((deadline - seconds_now()) * kMillisecondsPerSecond);
        if (wait_ms <= 0) break;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, wait_ms)) waited_.push_back(e);
    }
}

bool GameWindow::screenshot(const std::string& path) {
    return ok() && renderer_->save_png(path);
}

int run_window(Engine& engine, const WindowOptions& options,
               std::function<void(Engine&)> before_frame) {
    GameWindow window(engine.scene().screen_size(), options);
    if (!window.ok()) {
        Log::error("window: " + window.error());
        return kWindowFailed;
    }
    window.show_keys(options.show_keys);
    const float dt = 1.f / float(std::max(1, options.frames_per_second));
    long frames = 0;
    while (window.poll(engine)) {
        if (window.take_mark() && options.on_mark) options.on_mark(engine);
        if (before_frame) before_frame(engine);
        engine.step(dt);
        window.draw(engine);
        if (options.max_frames > 0 && ++frames >= options.max_frames) break;
        window.pace();
    }
    const RestingPresenter& shown = window.presenter();
    Log::info("window: " + std::to_string(shown.presented()) + " of " +
              std::to_string(shown.presented() + shown.rested()) + " frames presented");
    return kWindowClosed;
}

}  // namespace wz
