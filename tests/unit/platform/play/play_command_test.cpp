// The wizzle command end to end: engine layouts played headlessly through --scene and --play,
// exit codes, messages that name the line, and the pictures it writes.
#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The trailing slash lets script names be appended directly. The paths start from the source
// folder because wizzle() changes directory before it runs the binary, so a path relative to the
// test's own working directory would stop resolving. kLayout is built from this constant and must
// stay below it, since globals in one file are initialised from top to bottom.
const std::string kFixtures = std::string(WIZZLE_SOURCE_DIR) + "/tests/fixtures/engine/";
const std::string kLayout = kFixtures + "e2e.json";

struct Outcome {
    // Stays -1 when the command could not be started at all. A real exit code lies between 0 and
    // 255, so -1 matches no expectation.
    int exit_code = -1;
    std::string output;  // stdout and stderr together
};

class PlayCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(testing::TempDir()) /
              ("play-command-" + std::to_string(getpid()) + "-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the command in `dir`, so relative screenshot paths land there.
    Outcome wizzle(const std::string& args) const {
        // The shell splits `args` into words, so callers quote their own paths. With && the binary
        // does not start if the cd fails. The two SDL variables let it run without a display or a
        // sound device, and 2>&1 puts messages and errors into the one string the tests search.
        const std::string command = "cd '" + dir.string() +
                                    "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                                    WIZZLE_BINARY + "' " + args + " 2>&1";
        Outcome run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        std::array<char, 4096> buffer{};
        size_t n = 0;
        // The pipe is read to its end before pclose, which waits for the child: a child blocked on
        // a full pipe would never finish. Appending exactly n bytes handles short reads, as the
        // buffer is not null-terminated.
        while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            run.output.append(buffer.data(), n);
        const int status = pclose(pipe);
        // pclose returns a wait status, not an exit code, so it has to be unpacked. If the shell
        // was ended by a signal there is no exit code and the result is -1.
        run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    Outcome play(const std::string& script, const std::string& flags = "") const {
        return wizzle("--headless --scene '" + kLayout + "' --play '" + kFixtures + script + "' " +
                      flags);
    }

    // Width and height from a PNG's header, or 0 x 0 when the file is no PNG.
    static std::pair<int, int> png_size(const fs::path& path) {
        // A PNG opens with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
        // type, which puts the width at byte 16 and the height at byte 20. So 24 bytes are enough.
        // A missing or shorter file leaves the stream in a failed state, which the check on `in`
        // turns into 0 x 0.
        std::ifstream in(path, std::ios::binary);
        std::array<unsigned char, 24> head{};
        in.read(reinterpret_cast<char*>(head.data()), head.size());
        const std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (!in || !std::equal(signature.begin(), signature.end(), head.begin())) return {0, 0};
        // PNG stores integers with the highest byte first. The width 750 is the bytes 00 00 02 EE,
        // and 2 << 8 | 238 gives 512 + 238 = 750.
        auto be32 = [&](int at) {
            return int(head[at]) << 24 | int(head[at + 1]) << 16 | int(head[at + 2]) << 8 |
                   head[at + 3];
        };
        return {be32(16), be32(20)};
    }

    fs::path dir;
};

// The probes' log lines that the fixture's handlers write as they run.
constexpr const char* kProbeLines[] = {
    "probe tap: hit #1",        "probe drag: hit_object DragBox #1", "probe hold-left: hit #1",
    "probe hold-right: hit #1", "probe swipe: hit #1",               "probe pinch: hit #1"};

TEST_F(PlayCommandTest, EngineScriptPlaysTheFixtureAndWritesItsScreenshot) {
    Outcome run = play("engine-e2e.play", "--verbose");
    EXPECT_EQ(run.exit_code, 0) << run.output;
    for (const char* line : kProbeLines)
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    EXPECT_EQ(png_size(dir / "engine-e2e.png"), std::make_pair(750, 1334));
}

// Without --verbose the terminal keeps to warnings, errors and the runner's own lines, while
// the log file still has every line.
TEST_F(PlayCommandTest, TheTerminalShowsWarningsOnlyUnlessVerbose) {
    Outcome run = play("engine-e2e.play", "--data-dir data");
    EXPECT_EQ(run.exit_code, 0) << run.output;
    for (const char* line : kProbeLines)
        EXPECT_EQ(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    EXPECT_NE(run.output.find("[warn] "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("engine-e2e.play: passed"), std::string::npos) << run.output;
    std::ifstream log(dir / "data" / "wizzle.log");
    const std::string logged((std::istreambuf_iterator<char>(log)),
                             std::istreambuf_iterator<char>());
    for (const char* line : kProbeLines)
        EXPECT_NE(logged.find(line), std::string::npos) << line << " is not in wizzle.log";
}

// A script that cannot run to its end fails the run, names each line at fault with what it
// expected, and runs nothing past the fault (nothing at all when the fault is found on reading).
TEST_F(PlayCommandTest, AFaultNamesItsLineAndNothingAfterItRuns) {
    struct Case {
        const char* fixture;
        std::vector<std::string> reports;
        const char* not_run;
        const char* why;
    };
    const Case cases[] = {
        {"bad-syntax.play",
         {":4: expected a number of seconds but saw \"soon\"", ":7: unknown statement \"tapp\""},
         "probe tap",
         "the tap on line 3 ran"},
        {"failing-expect.play",
         {":5: expected text \"hit #2\" but saw text \"hit #1\""},
         "probe root",
         "line 6 ran after the failure"},
        {"needs-game.play",
         {":4: \"expect pass\" needs the game, and the scene-file host has none"},
         "probe tap",
         "a line ran before the refusal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Outcome run = play(c.fixture, "--verbose");  // so that a line that ran would show
        EXPECT_EQ(run.exit_code, 1) << run.output;
        for (const std::string& report : c.reports)
            EXPECT_NE(run.output.find(kFixtures + c.fixture + report), std::string::npos)
                << report << "\n" << run.output;
        EXPECT_EQ(run.output.find(c.not_run), std::string::npos) << c.why;
    }
}

TEST_F(PlayCommandTest, OneFailingScriptFailsTheRunButTheOthersStillPlay) {
    // Both files follow a single --play, each in its own quotes. The failing script goes first on
    // purpose: the second one's screenshot can then exist only if the run carried on after the
    // failure.
    Outcome run = wizzle("--headless --scene '" + kLayout + "' --play '" + kFixtures +
                         "failing-expect.play' '" + kFixtures + "engine-e2e.play'");
    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_NE(run.output.find("1 of 2 play scripts passed"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / "engine-e2e.png"));
}

TEST_F(PlayCommandTest, HeadlessWithoutScriptsStartsAndTakesThePicture) {
    // The data and screenshot paths are relative and resolve inside `dir`. The test creates
    // neither `data` nor `shots`, so the command has to make both folders itself.
    Outcome run = wizzle("--headless --scene '" + kLayout +
                         "' --data-dir data --screen 750x1624 "
                         "--screenshot shots/first.png");
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(png_size(dir / "shots/first.png"), std::make_pair(750, 1624));
    EXPECT_TRUE(fs::exists(dir / "data"));
}

TEST_F(PlayCommandTest, BadFlagsExitWithUsageCode) {
    for (const char* args :
         {"--no-such-flag", "--headless --screen 750", "--headless --seed -1",
          "--headless --now yesterday", "--headless --screenshot shot.jpg", "--headless --play"}) {
        Outcome run = wizzle(args);
        EXPECT_EQ(run.exit_code, 2) << args << "\n" << run.output;
        EXPECT_NE(run.output.find("wizzle: "), std::string::npos) << args << "\n" << run.output;
    }
    Outcome help = wizzle("--help");
    EXPECT_EQ(help.exit_code, 0);
    for (const char* flag : {"--headless", "--play", "--data-dir", "--lang", "--screen", "--seed",
                             "--now", "--device", "--screenshot", "--demo", "--scene",
                             "--verbose"})
        EXPECT_NE(help.output.find(flag), std::string::npos) << flag;
}

}  // namespace

namespace {

// Every language's label goes through shaping, bidi and font fallback without a complaint;
// the picture itself is for a person to look at (it lands in the test's temporary folder).
TEST_F(PlayCommandTest, EveryLanguageLabelDrawsWithoutMissingGlyphs) {
    // These fixtures live in another folder with their own layout, so the play() helper, which is
    // tied to kLayout, cannot be used.
    const std::string fixtures = std::string(WIZZLE_SOURCE_DIR) + "/tests/fixtures/text/";
    Outcome run = wizzle("--headless --scene '" + fixtures + "languages.json' --play '" +
                         fixtures + "languages.play'");
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_EQ(png_size(dir / "languages.png"), std::make_pair(750, 1334));
}

}  // namespace
