// The readers of outside input, each as one entry point that takes a whole input: the fuzzers
// (one program per entry) and the regression test (every kept input) call the same code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wz {
class Engine;
class LayoutLoader;
}  // namespace wz

namespace wz::fuzz {

using Entry = void (*)(std::span<const uint8_t> input);

struct Target {
    std::string_view name;  // also the folder of its seeds under tests/fuzz/
    Entry entry;
};

// The readers that need only the engine (fuzz_targets.cpp), and the level layout bound to the
// game's types (level_layout.cpp).
extern const Target kEngineTargets[5];
extern const Target kLevelTarget;
// Every target, in the order `scripts/fuzz` lists them (fuzz_table.cpp).
std::vector<Target> targets();
// Registers the engine's types; the level entry registers the game's itself. Idempotent.
void prepare_engine();

// What the entries share.
Engine& engine();
std::string_view text_of(std::span<const uint8_t> input);
// A broken promise of a reader: reported like a crash, so the fuzzer keeps the input.
[[noreturn]] void fail(const char* what);
// Loads under the templates, as the game loads a level before it plays it, then throws it away.
void load_layout(std::string_view text, const std::string& source, const LayoutLoader& loader);
// The log keeps recent lines for play checks; a long fuzz run must not pile them up.
struct LogScope {
    ~LogScope();
};

}  // namespace wz::fuzz
