// The page's main loop and play runs (see web_front_end.h).
#include "platform/backend/web/web_front_end.h"

#include <emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>

#include "platform/backend/web/web_audio.h"
#include "platform/backend/web/web_input.h"
#include "platform/backend/web/web_renderer.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/play/play_runner.h"
#include "platform/play/play_setup.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/services/device.h"
#include "platform/services/services.h"

extern "C" {
// From the page's JavaScript libraries (wizzle_*.js).
void wz_js_init(int width, int height);
double wz_js_now();
char* wz_js_query(const char* name);
void wz_js_set_title(const char* text);
void wz_js_storage_forget(const char* prefix);
int wz_js_open_url(const char* url);
void wz_js_mark(const char* name);
int wz_js_needs_redraw();
}

namespace wz {
namespace {

constexpr Color kClearColour{0, 0, 0, 1};
// At most this many game frames catch up after a slow animation frame (a tab in the
// background gets none); beyond it the game slows down instead of running ahead unseen.
constexpr int kMaxCatchUpFrames = 4;

std::string query(const char* name) {
    char* v = wz_js_query(name);
    if (!v) return {};
    std::string out(v);
    std::free(v);
    return out;
}

std::vector<std::string> split_commas(const std::string& s) {
    std::vector<std::string> parts;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// The page's run: what the main loop works on between animation frames.
struct Page {
    PlayHost* host = nullptr;
    // The game.
    std::unique_ptr<Engine> engine;
    std::unique_ptr<WebRenderer> renderer;
    std::unique_ptr<RestingPresenter> presenter;
    std::unique_ptr<WebInput> input;
    double last_ms = 0;
    double owed = 0;  // game time not yet stepped, in seconds
    bool first_frame_marked = false, menu_marked = false;
    // A play run.
    PlayOptions options;
    std::vector<std::string> plays;
    size_t next_play = 0;
    int passed = 0, failed = 0;
};

Page& page() {
    static Page p;
    return p;
}

void game_frame() {
    Page& p = page();
    const double now = wz_js_now();
    p.owed = std::min(p.owed + (now - p.last_ms) / 1000.0, double(kMaxCatchUpFrames * kPlayFrame));
    p.last_ms = now;
    while (p.owed >= kPlayFrame) {
        p.input->before_step(*p.engine);
        p.engine->step(kPlayFrame);
        p.owed -= kPlayFrame;
    }
    // As in the window, a frame that would draw what is already shown is not drawn again; the
    // page says when its picture went stale under the engine (a resize, a picture that came).
    if (wz_js_needs_redraw()) p.presenter->invalidate();
    p.presenter->draw(p.engine->scene(), kClearColour);
    if (!p.first_frame_marked) {
        p.first_frame_marked = true;
        wz_js_mark("wizzle-first-frame");
    }
    // The moment the first menu stands and takes a tap, for the start-up benchmark. Asked only
    // with no scene read under way: the game's answer would wait for the reads to finish.
    if (!p.menu_marked && p.engine->scene_loader().pending() == 0 && p.host->settled(*p.engine)) {
        p.menu_marked = true;
        wz_js_mark("wizzle-menu");
    }
}

void start_game(Page& p) {
    std::string error;
    EngineConfig config;
    const PlaySetup& setup = p.options.defaults;
    config.screen_size = Vec2(float(setup.screen_width), float(setup.screen_height));
    p.engine = std::make_unique<Engine>(config);
    std::error_code ec;
    std::filesystem::create_directories(kWebDataDir, ec);
    if (!prepare_services(p.engine->services(), setup, kWebDataDir, error) ||
        !p.host->boot(*p.engine, setup, error)) {
        Log::error("page: " + error);
        wz_js_set_title(("Wizzle: " + error).c_str());
        return;
    }
    // Links open in a new tab of the browser (the opener has already refused anything but
    // http, https and mailto).
    p.engine->services().urls.set_launch_enabled(true);
    p.engine->services().urls.set_launcher([](const std::vector<std::string>& argv) {
        return argv.size() == 2 && wz_js_open_url(argv[1].c_str()) != 0;
    });
    // The real sound takes over from the silent recorder with whatever it was asked to be.
    auto sound = std::make_unique<WebAudio>(SoundBank::standard());
    const Audio& silent = *p.engine->services().audio;
    sound->set_muted(silent.muted());
    sound->pause_all(silent.paused());
    sound->set_effect_volume(silent.effect_volume());
    sound->set_music_volume(silent.music_volume());
    if (!silent.current_music().empty()) sound->play_music(silent.current_music());
    p.engine->services().audio = std::move(sound);
    p.renderer = std::make_unique<WebRenderer>(config.screen_size, kWebFilesRoot);
    p.presenter = std::make_unique<RestingPresenter>(*p.renderer);
    p.input = std::make_unique<WebInput>(*p.engine);
    p.last_ms = wz_js_now();
    emscripten_set_main_loop(game_frame, 0, 0);
}

// The player runs on a thread of its own: a script holds its thread from start to end, and the
// page's thread must stay free meanwhile, since it is the one that starts and reclaims the
// engine's worker threads and answers their calls into the browser (XML, storage).
void run_plays(Page* p) {
    WebPlayFrontEnd front_end;
    for (const std::string& name : p->plays) {
        const std::string file = std::string(kWebPlayDir) + "/" + name;
        bool ok = false;
        if (std::filesystem::exists(file)) {
            PlayRunner runner(*p->host, front_end, p->options, std::cerr);
            ok = runner.run_file(file);
        } else {
            std::cerr << name << ": the page could not fetch it\n";
        }
        (ok ? p->passed : p->failed)++;
        std::cout << (ok ? "PASS " : "FAIL ") << name << std::endl;
        // Each script ran on a fresh folder of its own; its store goes with it.
        wz_js_storage_forget("wizzle-prefs /tmp/");
    }
    const std::string summary =
        std::to_string(p->passed) + " passed, " + std::to_string(p->failed) + " failed";
    std::cout << summary << std::endl;
    wz_js_set_title(summary.c_str());
}

}  // namespace

bool WebPlayFrontEnd::screenshot(const std::string& path, std::string& error) {
    error = "the page takes no screenshots of its own; the browser driving it does";
    return false;
}

void run_web_page(PlayHost& host) {
    Page& p = page();
    p.host = &host;
    const std::string lang = query("lang"), now = query("now");
    if (!lang.empty()) p.options.defaults.lang = lang;
    if (!now.empty()) {
        std::string why;
        if (DeviceClock::parse(now, &why)) {
            p.options.defaults.now = now;
        } else {
            Log::error("page: now=" + now + ": " + why);
        }
    }
    wz_js_init(p.options.defaults.screen_width, p.options.defaults.screen_height);
    p.plays = split_commas(query("play"));
    if (p.plays.empty()) {
        start_game(p);
        return;
    }
    wz_js_set_title("running plays");
    std::thread(run_plays, &p).detach();
}

}  // namespace wz
