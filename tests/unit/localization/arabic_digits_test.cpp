// Arabic writes numbers one way everywhere: with the digits 0-9 that the level label, the key
// balance, the boards and the answer buttons show, never Arabic-Indic ones (U+0660-U+0669,
// U+06F0-U+06F9) beside them on another screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace wz::game::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTypedNotShown = "// typed, not shown";

// Arabic-Indic digits are D9 A0..D9 A9 and DB B0..DB B9 in UTF-8.
bool has_arabic_indic_digit(const std::string& line) {
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        unsigned char a = line[i], b = line[i + 1];
        if ((a == 0xD9 && b >= 0xA0 && b <= 0xA9) || (a == 0xDB && b >= 0xB0 && b <= 0xB9))
            return true;
    }
    return false;
}

TEST(ArabicDigits, EveryTextTheGameShowsUsesOneKindOfDigit) {
    const fs::path root = WIZZLE_SOURCE_DIR;
    int files = 0;
    for (const char* folder : {"content", "src/levels", "src/ui", "src/meta", "src/localization"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".json" && ext != ".xml" && ext != ".cpp" &&
                                              ext != ".h"))
                continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                // An answer a player types on an Arabic keyboard is read, never shown.
                if (line.find(kTypedNotShown) != std::string::npos) continue;
                EXPECT_FALSE(has_arabic_indic_digit(line))
                    << fs::relative(entry.path(), root).string() << ":" << n << ": " << line;
            }
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace wz::game::test
