// The log file gets every line, in batches, and none of those before a crash goes missing.
#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace wz {
namespace {

namespace fs = std::filesystem;

// Points the static Log at a temporary file and reads that file back to see what has reached it at
// a given moment. SetUp opens the file with stderr silenced; TearDown closes it and turns stderr
// on again, since Log's state outlives each test. The tests look at the contents after a warning,
// a flush, a close and an abort.
class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = fs::temp_directory_path() /
                ("wizzle-log-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log");
        // The tests compare the whole file, so lines from an earlier run under the same name must
        // not remain.
        fs::remove(path_);
        Log::set_stderr(false);
        ASSERT_TRUE(Log::open_file(path_.string()));
    }
    void TearDown() override {
        Log::open_file("");
        Log::set_stderr(true);
        fs::remove(path_);
    }
    std::string logged() const {
        std::ifstream in(path_);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path path_;
};

TEST_F(LogFileTest, InfoLinesArriveByTheNextFlushWarningsAndErrorsAtOnce) {
    Log::info("an info line");
    Log::warning("a warning");
    // The warning takes the info line before it along.
    EXPECT_EQ(logged(), "an info line\n[warn] a warning\n");
    Log::info("another info line");
    Log::flush();
    EXPECT_EQ(logged(), "an info line\n[warn] a warning\nanother info line\n");
    Log::info("a last line");
    Log::open_file("");
    EXPECT_NE(logged().find("a last line\n"), std::string::npos) << "closing writes the rest";
}

TEST_F(LogFileTest, LinesBeforeACrashAreInTheFile) {
    // The statement runs in a child process, so the abort ends only the child and this process can
    // read what it wrote.
    EXPECT_DEATH(
        {
            Log::info("the line before the crash");
            std::abort();
        },
        "");
    EXPECT_NE(logged().find("the line before the crash\n"), std::string::npos) << logged();
}

}  // namespace
}  // namespace wz
