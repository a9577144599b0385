// Every fuzz seed and every input a fuzzer once broke a reader with, fed to the same entries the
// fuzz programs drive (tests/fuzz/fuzz_targets.cpp): an old fault coming back fails here, in the
// normal and the sanitizer build alike, without a fuzzer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../fuzz/fuzz_targets.h"

namespace wz::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputs_of(std::string_view target) {
    std::vector<fs::path> found;
    const fs::path root = fs::path(WIZZLE_SOURCE_DIR) / "tests/fuzz";
    for (const fs::path& dir : {root / target, root / "regressions" / target}) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.is_regular_file()) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Test names carry the target's name; its bytes would say nothing.
void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }

class FuzzInputs : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzInputs, EveryKeptInputGoesThroughTheReader) {
    prepare_engine();
    const std::vector<fs::path> inputs = inputs_of(GetParam().name);
    ASSERT_FALSE(inputs.empty()) << "no seeds in tests/fuzz/" << GetParam().name;
    for (const fs::path& path : inputs) {
        SCOPED_TRACE(path.string());
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        GetParam().entry(bytes);  // a broken promise aborts, naming itself
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs, ::testing::ValuesIn(targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wz::fuzz
