// The fuzz entries. Each feeds one input to a reader exactly as the game does and then uses
// what came back, so a reader that accepts something it cannot hold fails here, not in play.
#include "fuzz_targets.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "localization/string_table.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/layout/layout_loader.h"
#include "platform/play/play_script.h"
#include "platform/register_types.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/services/prefs_store.h"

namespace wz::fuzz {

namespace fs = std::filesystem;

std::string_view text_of(std::span<const uint8_t> input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

LogScope::~LogScope() { Log::clear_recent(); }

void fail(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

Engine& engine() {
    static Engine* e = new Engine();  // lives to the end: the fuzzer exits without unwinding
    return *e;
}

namespace {

void string_table(std::span<const uint8_t> input) {
    LogScope log;
    // The game reads one column; English and Arabic cover the usual and the right-to-left one.
    for (const char* column : {"etext", "artext"}) {
        game::StringTable table;
        const bool ok = table.load(text_of(input), column, "fuzz/Wizzle.xml");
        if (!ok && table.size() > 0 && !table.loaded()) fail("entries kept from a table never loaded");
        for (int id = 0; id < 8; ++id) (void)table.text(id);
    }
}

}  // namespace

void load_layout(std::string_view text, const std::string& source, const LayoutLoader& loader) {
    Scene& scene = engine().scene();
    ParsedLayout parsed = parse_layout_text(text, source);
    LayoutResult result = loader.load_parsed(parsed, scene.templates());
    if (result.root && !result.errors.empty()) fail("a layout with errors was still built");
    if (result.root) {
        scene.destroy(result.root);
        scene.flush_destroys();
    }
}

namespace {

void layout(std::span<const uint8_t> input) {
    LogScope log;
    static const LayoutLoader loader;
    load_layout(text_of(input), "fuzz/Layout.json", loader);
}

// A controller that parses is also played: every state entered and a few frames run with its
// parameters flipped, as a level's animations are.
void animator(std::span<const uint8_t> input) {
    LogScope log;
    std::string error;
    auto controller = AnimatorController::parse(text_of(input), "fuzz/anim.json", &error);
    if (!controller) {
        if (error.empty()) fail("a controller refused without a reason");
        return;
    }
    Scene& scene = engine().scene();
    GameObject* object = scene.create("Animated", scene.root());
    scene.create("Child", object);
    auto* anim = object->add_component<Animator>();
    anim->set_controller(controller);
    for (const AnimParam& p : controller->params()) {
        anim->set_trigger(p.name);
        anim->set_bool(p.name, true);
        anim->set_float(p.name, 1e6f);
    }
    for (int frame = 0; frame < 6; ++frame) anim->advance(frame == 3 ? 1e4f : 0.25f);
    for (const AnimState& s : controller->states()) {
        anim->play(s.name);
        anim->advance(0.5f);
    }
    scene.destroy(object);
    scene.flush_destroys();
}

void play_script(std::span<const uint8_t> input) {
    LogScope log;
    PlayParseResult result = parse_play_script(text_of(input), "fuzz.play");
    for (const std::string& e : result.errors)
        if (e.rfind("fuzz.play:", 0) != 0) fail("a play-script error that does not name its file");
    for (const PlayStatement& s : result.script.statements) (void)play_op_name(s.op);
}

// The input is the database file the game finds at start-up. Whatever it holds, the store opens
// and keeps what is written to it.
void prefs_open(std::span<const uint8_t> input) {
    LogScope log;
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("wizzle-fuzz-prefs-" + std::to_string(getpid()));
        fs::create_directories(d);
        // Fuzzers and tests end by exit(), never by unwinding back here.
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(fs::temp_directory_path() /
                               ("wizzle-fuzz-prefs-" + std::to_string(getpid())),
                           ec);
        });
        return d;
    }();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove(entry.path(), ec);
    const fs::path file = dir / "prefs.db";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(input.data()), std::streamsize(input.size()));
    }
    {
        PrefsStore store = PrefsStore::open(file.string());
        (void)store.entries();
        (void)store.get_int("keyNum");
        (void)store.get_string("lang");
        store.set_int("keyNum", 42);
        store.set_string("fuzz", "kept");
        if (store.get_int("keyNum") != 42 || store.get_string("fuzz") != "kept")
            fail("the store lost a write made just now");
        if (!store.is_persistent()) fail("a damaged file left the store in memory only");
    }
    // What was written is there for the next start.
    PrefsStore again = PrefsStore::open(file.string());
    if (again.get_int("keyNum") != 42) fail("a write did not survive reopening the store");
}

}  // namespace

const Target kEngineTargets[5] = {
    {"string_table", string_table}, {"layout", layout},           {"animator", animator},
    {"play_script", play_script},   {"prefs_open", prefs_open},
};

void prepare_engine() { register_platform_types(); }

}  // namespace wz::fuzz
