// The wizzle command: the game in a window, or headless for play scripts and screenshots.
#include <CLI/CLI.hpp>
#include <chrono>
#include <future>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/demo.h"
#include "app/game_host.h"
#include "platform/backend/headless/headless_front_end.h"
#include "platform/base/log.h"
#include "platform/backend/sdl/font_catalog.h"
#include "platform/backend/sdl/sdl_audio.h"
#include "platform/backend/sdl/window_front_end.h"
#include "platform/backend/sdl/window_keys.h"
#include "platform/backend/sdl/window_play_front_end.h"
#include "platform/engine.h"
#include "platform/play/play_setup.h"
#include "platform/services/services.h"
#include "platform/base/process_memory.h"
#include "platform/play/play_runner.h"
#include "platform/play/scene_file_host.h"
#include "platform/services/device.h"
#include "platform/services/resources.h"

namespace {

// Exit codes: scripts and checks that failed, and a command line that made no sense.
constexpr int kExitOk = 0;
// Also returned when the recording file cannot be opened, the services or the boot fail, or the
// first-frame picture is not saved.
constexpr int kExitFailed = 1;
// Leaves through usage_error() alone, before a host or an engine has been made.
constexpr int kExitUsage = 2;

// An empty string stands for an option that was not given, so read_setup() leaves the matching
// PlaySetup default in place.
struct CommandLine {
    bool headless = false;
    std::vector<std::string> play;
    std::string data_dir;
    std::string lang;
    std::string screen;
    std::string seed;
    std::string now;
    std::string device;
    std::string screenshot;
    std::string demo;
    std::string scene;
    std::string ads;
    std::string record;
    // Reaches run_game_window() only; the demo, the scripts and the headless start are not handed
    // it.
    int ad_failures = 0;
    bool verbose = false;
};

// Returns the exit code as well as printing, so that main can report and leave in one statement.
int usage_error(const std::string& message) {
    std::cerr << "wizzle: " << message << "\nRun with --help for more information.\n";
    return kExitUsage;
}

// Checks the values CLI11 cannot and turns them into the set-up every run starts from.
bool read_setup(const CommandLine& cl, wz::PlaySetup& setup, std::string& error) {
    // Language and device go in unchecked. Values are stored as they pass, so after a false return
    // `setup` may be partly filled and must not be used; main stops there.
    if (!cl.lang.empty()) setup.lang = cl.lang;
    if (!cl.device.empty()) setup.device = cl.device;
    if (!cl.screen.empty()) {
        // The play-script parser already knows what a screen size looks like.
        wz::PlayParseResult r = wz::parse_play_script("screen " + cl.screen, "--screen");
        if (!r.ok()) {
            error = "--screen expects WxH such as 750x1624, got \"" + cl.screen + "\"";
            return false;
        }
        // For "750x1624" the parsed statement carries 750 in `number` and 1624 in `number2`.
        setup.screen_width = r.script.statements[0].number;
        setup.screen_height = r.script.statements[0].number2;
    }
    if (!cl.seed.empty()) {
        wz::PlayParseResult r = wz::parse_play_script("seed " + cl.seed, "--seed");
        if (!r.ok()) {
            error = "--seed expects a whole number 0 or more, got \"" + cl.seed + "\"";
            return false;
        }
        // The seed has a field of its own in the statement, apart from the `number` a screen size
        // uses.
        setup.seed = r.script.statements[0].seed;
    }
    if (!cl.now.empty()) {
        std::string why;
        // The parse serves only as a check here: the set-up keeps the text itself, not the parsed
        // clock.
        if (!wz::DeviceClock::parse(cl.now, &why)) {
            error = "--now: " + why;
            return false;
        }
        setup.now = cl.now;
    }
    if (!cl.ads.empty()) {
        // The play-script line says what "on" and "off" mean; the flag means the same.
        wz::PlayParseResult r = wz::parse_play_script("ads " + cl.ads, "--ads");
        if (!r.ok()) {
            error = "--ads expects on or off, got \"" + cl.ads + "\"";
            return false;
        }
        // Assigned only when the option was given, because leaving it out is a third case, neither
        // on nor off: a network that loads on request.
        setup.ads = r.script.statements[0].flag;
    }
    return true;
}

// Whether this data folder has never had the game in a window, noting that it now has: the
// first window shows the desk's key table, later ones only on its key.
bool first_window_start(const std::string& data_dir) {
    const std::filesystem::path marker = std::filesystem::path(data_dir) / "window-keys-shown";
    // With an error code passed in, exists() does not throw; a lookup that fails returns false,
    // and the folder counts as new.
    std::error_code ec;
    if (std::filesystem::exists(marker, ec)) return false;
    // The unnamed stream creates the file and closes it within this statement. A failed write is
    // not reported; the key table then simply shows again at the next start.
    std::ofstream(marker) << "the key table was shown in the window; F3 shows it again\n";
    return true;
}

// The game in a window on the player's own data folder, until the window is closed.
int run_game_window(wz::PlayHost& host, const wz::PlayOptions& options, int ad_failures) {
    // Declared before the engine, so it is destroyed after it; the window's callbacks below hold
    // it by reference.
    wz::PlayRecorder recorder;
    if (!options.record.empty()) {
        std::string why;
        // Opened before the engine is built, so a path that cannot be written ends the run before
        // any start-up work.
        if (!recorder.open(options.record, why)) {
            std::cerr << "wizzle: " << why << "\n";
            return kExitFailed;
        }
    }
    const wz::PlaySetup& setup = options.defaults;
    std::string data_dir = options.data_dir.empty() ? wz::default_data_dir() : options.data_dir;
    std::string error;
    wz::EngineConfig config;
    config.screen_size = wz::Vec2(float(setup.screen_width), float(setup.screen_height));
    wz::Engine engine(config);
    // Has to succeed before the lines below, which use the adverts and the other services it sets
    // up in the chosen data folder.
    if (!wz::prepare_services(engine.services(), setup, data_dir, error)) {
        std::cerr << "wizzle: " << error << "\n";
        return kExitFailed;
    }
    engine.services().urls.set_launch_enabled(true);
    engine.services().ads->fail_next_loads(ad_failures);
    // The recording begins ahead of the boot, while its clock starts later, at the sync() in the
    // frame callback.
    if (recorder.is_open()) recorder.begin(engine, setup, false);
    if (!host.boot(engine, setup, error)) {
        std::cerr << "wizzle: " << error << "\n";
        return kExitFailed;
    }
    // This branch returns before the sound synthesis is started, so the one-frame run does not
    // wait for it.
    if (!options.screenshot_after.empty()) {
        // The first frame the window presents, written out, and done: what start-up costs.
        wz::GameWindow window(config.screen_size, {});
        if (!window.ok()) {
            std::cerr << "wizzle: " << window.error() << "\n";
            return kExitFailed;
        }
        window.poll(engine);
        // Exactly one step lies between the boot and the picture.
        engine.step(wz::kPlayFrame);
        window.draw(engine);
        bool saved = window.screenshot(options.screenshot_after);
        host.shutdown(engine);
        return saved ? kExitOk : kExitFailed;
    }
    // Synthesising the game's sounds takes longer than showing its first frame, so the window
    // opens at once and the real device takes over from the silent recorder when they are done.
    std::future<wz::SoundBank> sounds = std::async(std::launch::async, wz::SoundBank::standard);
    wz::WindowOptions window_options;
    window_options.show_keys = first_window_start(data_dir);
    if (recorder.is_open()) window_options.on_mark = [&recorder](wz::Engine&) { recorder.mark(); };
    // The callback captures locals by reference, which holds because run_window() returns before
    // any of them goes out of scope. It is written to be called repeatedly: each part guards
    // itself so that it takes effect once.
    int code = wz::run_window(engine, window_options, [&sounds, &recorder, &host](wz::Engine& e) {
        // The recording's time starts where a play's `start` ends: once start-up has handed over.
        if (recorder.is_open() && !recorder.synced() && host.settled(e)) recorder.sync();
        // A wait of zero seconds only asks whether the result is there, so no frame stalls. get()
        // below leaves the future invalid, and from then on valid() ends the callback here, so the
        // device is swapped once.
        if (!sounds.valid() || sounds.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        auto device = std::make_unique<wz::SdlAudio>(sounds.get());
        // A reference into the recorder still in use: everything it knows must be copied before
        // the assignment at the end replaces and destroys it.
        const wz::Audio& silent = *e.services().audio;
        device->set_muted(silent.muted());
        device->pause_all(silent.paused());
        device->set_effect_volume(silent.effect_volume());
        device->set_music_volume(silent.music_volume());
        // Comes after the mute, pause and volumes, so that the track starts with them already in
        // place. An empty name means no music was playing.
        if (!silent.current_music().empty()) device->play_music(silent.current_music());
        e.services().audio = std::move(device);
    });
    // The recorder still needs the running engine and host, so it finishes before the host shuts
    // down.
    if (recorder.is_open()) recorder.finish(engine, host);
    host.shutdown(engine);
    // Only the code for a closed window counts as success; whatever else run_window() returns
    // becomes a failure.
    return code == wz::kWindowClosed ? kExitOk : kExitFailed;
}

// A desktop, or an SDL video driver chosen on purpose (offscreen windows work without one).
bool has_display() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as unset. SDL_VIDEODRIVER=offscreen is enough
    // without a desktop, "dummy" is not; with DISPLAY=:0 the answer is yes whatever the driver
    // variable says.
    return (x && *x) || (wayland && *wayland) ||
           (driver && *driver && std::string_view(driver) != "dummy");
}

}  // namespace

int main(int argc, char** argv) {
    wz::share_malloc_arenas();
    CommandLine cl;
    CLI::App app{"Wizzle, a brain-teaser puzzle game.", "wizzle"};
    app.add_flag("--headless", cl.headless, "Run without a window");
    // Takes one or more files after a single flag, and CLI11 rejects a path that does not exist
    // while parsing, before any script runs.
    app.add_option("--play", cl.play, "Run these play scripts (each on a fresh data folder; shown in a window as they go "
                   "unless --headless)")
        ->expected(1, -1)
        ->check(CLI::ExistingFile)
        ->option_text("FILE ...");
    app.add_option("--data-dir", cl.data_dir,
                   "Data folder (default: the XDG data folder; with --play a fresh one per script)")
        ->type_name("DIR");
    app.add_option("--lang", cl.lang, "Device language code (en, ar, zh, zh-Hant, ...)")
        ->type_name("CODE");
    app.add_option("--screen", cl.screen, "Simulated screen size (default 750x1334)")
        ->type_name("WxH");
    app.add_option("--seed", cl.seed, "Seed of the random source")->type_name("N");
    app.add_option("--now", cl.now, "Device local clock, YYYY-MM-DDTHH:MM:SS")->type_name("TIME");
    app.add_option("--device", cl.device, "Device model, e.g. iPad8,1")->type_name("MODEL");
    app.add_option("--screenshot", cl.screenshot,
                   "Write the first frame after start-up (or after each play script) as PNG")
        ->type_name("FILE");
    app.add_option("--demo", cl.demo, "Play every level's solution and write screenshots to DIR")
        ->type_name("DIR");
    app.add_option("--ads", cl.ads,
                   "Adverts: on (always one ready) or off (none ever fills); default: a network "
                   "that loads on request")
        ->type_name("on|off");
    app.add_option("--ad-failures", cl.ad_failures,
                   "In the window, the first N advert loads fail as a flaky network's would")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--verbose", cl.verbose,
                 "Show every engine log line on the terminal, not only warnings and errors (the "
                 "data folder's wizzle.log has every line either way)");
    app.add_option("--record", cl.record,
                   "Write what reaches the game (in the window, or from one --play script) as a "
                   "play script that --play replays to the same state")
        ->type_name("FILE");
    app.add_option("--scene", cl.scene, "Boot this layout file instead of the game (engine tests)")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");

    app.footer("Keys in the window (a phone on a desktop):\n" + wz::format_window_key_help("  "));

    try {
        // The parser signals help and errors by throwing. CallForHelp is itself a ParseError, so
        // its handler must stand first, or --help would end as a usage error.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Prints the help text and returns CLI11's code for it, which is 0.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return usage_error(e.what());
    }

    // Set ahead of the services and the boot, so that their log lines already follow the flag.
    wz::Log::set_verbose(cl.verbose);

    wz::PlayOptions options;
    std::string error;
    if (!read_setup(cl, options.defaults, error)) return usage_error(error);
    // At least five characters means one before the ending: "a.png" passes and ".png" does not.
    // The comparison is case-sensitive, so "a.PNG" is refused.
    if (!cl.screenshot.empty() &&
        (cl.screenshot.size() < 5 || cl.screenshot.compare(cl.screenshot.size() - 4, 4, ".png")))
        return usage_error("--screenshot expects a file name ending in .png, got \"" +
                           cl.screenshot + "\"");
    options.screenshot_after = cl.screenshot;
    // Whatever will draw reads fontconfig's configuration beside the game's own load.
    if (!cl.screenshot.empty() || !cl.demo.empty() || !cl.headless) wz::FontCatalog::preload();
    // May stay empty on purpose: script runs then use a fresh folder each, while the window and
    // the plain headless start fill in default_data_dir() themselves.
    options.data_dir = cl.data_dir;
    options.record = cl.record;
    // One file holds one session, so a demo or a second script is refused; no script at all is
    // fine, as the window can be recorded.
    if (!cl.record.empty() && (!cl.demo.empty() || cl.play.size() > 1))
        return usage_error("--record writes one session: the window, or a single --play script");

    // Says what was asked for, not what is possible. Without a display the run falls through to
    // the headless start at the end.
    const bool windowed = !cl.headless && cl.play.empty() && cl.demo.empty();
    if (windowed && !has_display())
        std::cerr << "wizzle: no display here; running headless instead.\n";

    // Everything below works through the PlayHost interface, so a single layout file and the whole
    // game take the same paths.
    std::unique_ptr<wz::PlayHost> host;
    if (!cl.scene.empty()) {
        host = std::make_unique<wz::SceneFileHost>(cl.scene);
    } else {
        host = std::make_unique<wz::game::GameHost>();
    }

    if (windowed && has_display()) return run_game_window(*host, options, cl.ad_failures);

    // Scripts and the demo go to a window when there is a display, and otherwise drop to the
    // headless front end below. In both places --demo is tested first, so it wins when --play is
    // given too.
    if ((!cl.demo.empty() || !cl.play.empty()) && !cl.headless && has_display()) {
        wz::WindowPlayFrontEnd shown;  // the same runs as headless, visible as they go
        if (!cl.demo.empty()) return wz::game::run_demo(cl.demo, *host, shown, options, std::cerr);
        return wz::run_play_files(cl.play, *host, shown, options, std::cerr);
    }
    wz::HeadlessFrontEnd front_end;
    if (!cl.demo.empty()) return wz::game::run_demo(cl.demo, *host, front_end, options, std::cerr);
    if (!cl.play.empty()) return wz::run_play_files(cl.play, *host, front_end, options, std::cerr);

    // Without scripts: start the game, take the picture if one is asked for, and stop.
    if (options.data_dir.empty()) options.data_dir = wz::default_data_dir();
    wz::PlayScript boot_only;
    boot_only.file = "wizzle";
    wz::PlayStatement start;
    start.op = wz::PlayOp::Start;
    start.line = 0;
    start.source = "start";
    boot_only.statements.push_back(start);
    wz::PlayRunner runner(*host, front_end, options, std::cerr);
    return runner.run(boot_only) ? kExitOk : kExitFailed;
}
