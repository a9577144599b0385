// The player's timing and bookkeeping: what each input statement does frame by frame, set-up
// and restarts on one data folder, and the messages failures print.
#include "platform/play/play_runner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/backend/headless/headless_front_end.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "play_test_support.h"

namespace wz {
namespace {

using namespace play_test;

// One frame as the game polled it.
struct Seen {
    // Recorder::update fills this struct by position, so the order of the fields here and of the
    // values there must change together.
    uint64_t frame = 0;
    std::vector<Touch> touches;
    Vec3 tilt;
    std::string typed;
    bool return_down = false;
};

// Adds one Seen for each update it gets. The log is static because a scene builds its own Recorder
// on each boot and the tests hold no pointer to it: a restart goes on adding to the same list, and
// the list can still be read after play() has returned. The cost is that nothing empties it
// between two play() calls in one test, so a test that counts touches after a second script clears
// it first.
class Recorder : public ComponentOf<Recorder> {
public:
    static inline std::vector<Seen> log;

protected:
    void update(float) override {
        Input& in = engine()->input();
        Seen s{engine()->clock().frame(),
               {},
               in.acceleration(),
               in.typed_text(),
               in.key_down("Return")};
        // The touches are copied into the frame's record, so later frames cannot change them. A
        // finger that comes up is still listed in that frame, with phase Ended, which is why the
        // counts below include one extra entry.
        for (int i = 0; i < in.touch_count(); ++i) s.touches.push_back(in.touch(i));
        log.push_back(s);
    }
};

class PlayRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        register_test_types();
        // The type registry is shared by the whole process while SetUp runs for each test, so this
        // flag lets the recorder type be added just once.
        static bool registered = false;
        if (!registered) {
            registered = true;
            TypeRegistry::instance().add<Recorder>("PlayTestRecorder");
        }
        Recorder::log.clear();
        // The host calls this on a boot to fill the new scene. Pad's centre, 375,667, is the
        // middle of a 750x1334 screen, and the expected positions in the tests below are worked
        // out from it.
        host.build = [](Engine& engine, CodeHost& h) {
            Scene& scene = engine.scene();
            scene.create("recorder")->add_component<Recorder>();
            GameObject* pad = element(scene, "Pad", {375, 667}, {400, 400});
            pad->add_component<Patch>();
            // Each boot counts itself in the store, so restarts show what they kept.
            PrefsStore& prefs = *engine.services().prefs;
            // A key that is not there yet has to read as 0, so the first boot on a fresh folder
            // stores 1 and the next boot on the same folder stores 2.
            prefs.set_int("boots", prefs.get_int("boots") + 1);
        };
    }

    // Parses the text under the name t.play, which is the prefix of the messages checked below,
    // and runs it with a new runner. `out` is emptied first so that it holds the messages of this
    // call alone, as some tests compare it whole. The host belongs to the fixture and lives on, so
    // its boot count grows over several calls.
    bool play(const std::string& text, PlayOptions options = {}) {
        PlayParseResult parsed = parse_play_script(text, "t.play");
        EXPECT_TRUE(parsed.ok()) << (parsed.errors.empty() ? "" : parsed.errors[0]);
        out.str("");
        PlayRunner runner(host, front_end, options, out);
        return runner.run(parsed.script);
    }

    // Frames (after the boot) in which `finger` was on the screen, with its phase.
    std::vector<Touch> touches_of(int finger) const {
        // Entries come in frame order, one for each recorded frame that has the finger, so the
        // size of the result is a length in frames. This local list hides the fixture's message
        // stream of the same name.
        std::vector<Touch> out;
        for (const Seen& s : Recorder::log)
            for (const Touch& t : s.touches)
                if (t.finger == finger) out.push_back(t);
        return out;
    }

    CodeHost host;
    HeadlessFrontEnd front_end;
    std::ostringstream out;
};

TEST_F(PlayRunnerTest, TapIsDownForOneFrameThenUp) {
    ASSERT_TRUE(play("start\ntap 100,200\n")) << out.str();
    std::vector<Touch> t = touches_of(0);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].phase, TouchPhase::Began);
    EXPECT_EQ(t[0].position, Vec2(100, 200));
    EXPECT_EQ(t[1].phase, TouchPhase::Ended);
}

// A script that taps what a player cannot reach has lost track of the screen: the object is
// hidden, or something else over it takes the finger. The finger still lands where the script
// says, and the log names the line and what was in the way.
TEST_F(PlayRunnerTest, TapsThatCannotReachTheirTargetAreLogged) {
    auto logged = [](const std::string& what) {
        for (const std::string& line : Log::recent())
            if (line.find(what) != std::string::npos) return true;
        return false;
    };
    // A copy of the fixture's builder is kept because the loop replaces host.build with a function
    // that calls it. Calling host.build from inside that function would call itself without end.
    const auto build = host.build;
    struct Case {
        const char* what;
        std::function<void(Scene&)> arrange;
        const char* warning;  // null: nothing to say
    };
    const Case cases[] = {
        {"in plain view", [](Scene&) {}, nullptr},
        {"hidden", [](Scene& s) { s.find("Pad")->set_active(false); }, "it is hidden"},
        {"under a shade",
         [](Scene& s) {
             // The shade has the same centre as Pad, is as large as a 750x1334 screen and is
             // created after Pad, so it takes the finger at Pad's centre.
             element(s, "Shade", {375, 667}, {750, 1334})->add_component<Patch>();
         },
         "the finger lands on Shade, which covers it"},
        {"its own child on top",
         [](Scene& s) {
             // Face is a child of Pad, so a finger landing on it still counts as reaching Pad and
             // nothing is logged.
             element(s, "Face", {375, 667}, {100, 100}, s.find("Pad"))->add_component<Patch>();
         },
         nullptr},
    };
    for (const Case& c : cases) {
        host.build = [&](Engine& engine, CodeHost& h) {
            build(engine, h);
            c.arrange(engine.scene());
        };
        // Both logs are shared by the cases. Without clearing them, a warning from an earlier case
        // could be found again and the touches would add up.
        Log::clear_recent();
        Recorder::log.clear();
        ASSERT_TRUE(play("start\ntap Pad\n")) << c.what << ": " << out.str();
        // The tap is sent in all the cases, warning or not: one frame down and one frame up.
        EXPECT_EQ(touches_of(0).size(), 2u) << c.what;
        if (c.warning)
            EXPECT_TRUE(logged(std::string("t.play:2: tap Pad: ") + c.warning)) << c.what;
        else
            EXPECT_FALSE(logged("t.play:2: tap Pad: ")) << c.what;
    }
}

TEST_F(PlayRunnerTest, HoldKeepsTheFingerDownForItsSeconds) {
    ASSERT_TRUE(play("start\nhold Pad 0.5 finger 2\n")) << out.str();
    std::vector<Touch> t = touches_of(2);
    // At 60 frames a second, 0.5 seconds is 30 frames.
    ASSERT_EQ(t.size(), 31u) << "30 frames down, then the frame it comes up";
    EXPECT_EQ(t.front().position, Vec2(375, 667)) << "the target's centre";
    EXPECT_EQ(t.back().phase, TouchPhase::Ended);
}

TEST_F(PlayRunnerTest, DragMovesAlongAStraightLineOneStepAFrame) {
    ASSERT_TRUE(play("start\ndrag 100,100 to 160,130 seconds 0.1\n")) << out.str();
    std::vector<Touch> t = touches_of(0);
    // 0.1 seconds is 6 frames, and the path is 60 px across and 30 px up, so each frame adds 10
    // and 5. Entry 0 is the finger going down at 100,100, entries 1 to 6 are the moves, and entry
    // 7 lifts it where the last move ended.
    ASSERT_EQ(t.size(), 8u) << "down, six moves, up";
    for (int i = 1; i <= 6; ++i) {
        EXPECT_NEAR(t[i].position.x, 100 + 10 * i, 1e-3) << i;
        EXPECT_NEAR(t[i].position.y, 100 + 5 * i, 1e-3) << i;
    }
    EXPECT_EQ(t.back().phase, TouchPhase::Ended);
    EXPECT_EQ(t.back().position, Vec2(160, 130));
}

TEST_F(PlayRunnerTest, SwipeAndMoveGoWhereTheySay) {
    ASSERT_TRUE(play("start\nswipe Pad left 120\n")) << out.str();
    EXPECT_EQ(touches_of(0).back().position, Vec2(375 - 120, 667));
    Recorder::log.clear();
    ASSERT_TRUE(play("start\nswipe Pad down\n")) << out.str();
    EXPECT_EQ(touches_of(0).back().position, Vec2(375, 667 - 300)) << "300 px by default, y up";
    Recorder::log.clear();
    ASSERT_TRUE(
        play("start\npress Pad finger 1\nmove finger 1 to 10,20 seconds 0.05\n"
             "release finger 1\n"))
        << out.str();
    std::vector<Touch> t = touches_of(1);
    // 0.05 seconds is 3 frames. Entry 3 is the last of the moves and must already be at the
    // destination, before the release in entry 4.
    ASSERT_EQ(t.size(), 5u) << "down, three moves, up";
    EXPECT_EQ(t[3].position, Vec2(10, 20));
}

TEST_F(PlayRunnerTest, PinchSpreadsTwoFingersEvenlyAboutTheCentre) {
    ASSERT_TRUE(play("start\npress 5,5\npinch Pad 2\nrelease\n")) << out.str();
    std::vector<Touch> a = touches_of(1), b = touches_of(2);
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size()) << "finger 0 is held, so the pinch uses 1 and 2";
    // The gap is measured between the first and the last frames of the two fingers. The factor 2
    // must double it, while their midpoint stays at Pad's x of 375.
    const float start_gap = b.front().position.x - a.front().position.x;
    const float end_gap = b.back().position.x - a.back().position.x;
    EXPECT_NEAR(end_gap / start_gap, 2, 1e-3);
    EXPECT_NEAR((a.back().position.x + b.back().position.x) / 2, 375, 1e-3);
}

TEST_F(PlayRunnerTest, ShakeAlternatesThenReturnsToTheHeldTilt) {
    ASSERT_TRUE(play("start\ntilt 0 0 -1\nshake 0.1\n")) << out.str();
    std::vector<Vec3> tilts;
    for (const Seen& s : Recorder::log) tilts.push_back(s.tilt);
    // The copy below steps back 8 entries from the end, so a shorter list must stop the test here.
    ASSERT_GE(tilts.size(), 8u);
    const size_t end = tilts.size();
    // The last 8 frames are one with the tilt held, six of shaking (0.1 seconds at 60 a second)
    // and one after it. Even steps read +6 on x and odd steps -6.
    const std::vector<Vec3> tail(tilts.end() - 8, tilts.end());
    EXPECT_EQ(tail[0], Vec3(0, 0, -1));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(tail[1 + i], Vec3(i % 2 ? -6.f : 6.f, 0, 0)) << i;
    EXPECT_EQ(tilts[end - 1], Vec3(0, 0, -1));
    EXPECT_EQ(tilts.front(), Vec3(0, -1, 0)) << "upright before any tilt";
}

TEST_F(PlayRunnerTest, TypeTapsTypesACharacterAFrameThenEndsTheEdit) {
    ASSERT_TRUE(play("start\ntype Pad \"hé!\"\n")) << out.str();
    std::vector<std::string> typed;
    int done = 0;
    for (const Seen& s : Recorder::log) {
        if (!s.typed.empty()) typed.push_back(s.typed);
        done += s.return_down;
    }
    // The é takes two bytes in UTF-8 but arrives as one string in one frame, so the text is split
    // by character and not by byte.
    EXPECT_EQ(typed, (std::vector<std::string>{"h", "é", "!"}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(touches_of(0).size(), 2u);
}

TEST_F(PlayRunnerTest, RestartKeepsTheDataFolderAndEachScriptGetsAFreshOne) {
    ASSERT_TRUE(
        play("pref Name \"Ann\"\nstart\nexpect pref boots 1\nrestart\n"
             "expect pref boots 2\nexpect pref Name \"Ann\"\nexpect pref Gone none\n"))
        << out.str();
    EXPECT_EQ(host.boots, 2);
    ASSERT_TRUE(play("start\nexpect pref boots 1\nexpect pref Name none\n")) << out.str();

    const std::string kept = testing::TempDir() + "play-runner-kept-" + std::to_string(getpid());
    std::filesystem::remove_all(kept);
    PlayOptions options;
    options.data_dir = kept;
    ASSERT_TRUE(play("start\n", options)) << out.str();
    ASSERT_TRUE(play("start\nexpect pref boots 2\n", options)) << out.str();
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(kept) / kPrefsFileName));
    std::filesystem::remove_all(kept);
}

TEST_F(PlayRunnerTest, SetUpReachesTheServices) {
    // Replaces the fixture's builder, so this scene has no Pad or recorder. It logs what the
    // services report in one line, which the script then checks with `expect log`.
    host.build = [](Engine& engine, CodeHost&) {
        const Services& s = engine.services();
        Log::info("setup " + s.device.system_language + " " + s.device.locale + " " +
                  s.device.model + " " + std::to_string(s.clock.now().year) + " " +
                  std::to_string(int(engine.scene().screen_size().y)));
    };
    ASSERT_TRUE(
        play("lang hi\ndevice \"iPad8,1\"\nnow 2031-05-06T07:08:09\nscreen 750x1624\n"
             "start\nexpect log \"setup Unknown hi iPad8,1 2031 1624\"\n"))
        << out.str();
}

TEST_F(PlayRunnerTest, FailuresNameTheLineAndStopTheScript) {
    const std::pair<const char*, const char*> cases[] = {
        {"start\nexpect pref boots 5\ntap Nowhere\n",
         "t.play:2: expected pref boots 5 but saw pref boots 1\n"},
        {"start\n\ntap Nowhere\n",
         "t.play:3: tap Nowhere: no object named \"Nowhere\" in the level on screen or the "
         "scene\n"},
        {"start\nexpect hidden Pad\n", "t.play:2: expected Pad hidden but saw it visible\n"},
        {"start\nexpect text Pad \"x\"\n", "t.play:2: expect text Pad \"x\": Pad shows no text\n"},
        {"start\nexpect haptic heavy\n",
         "t.play:2: expected haptic heavy-impact but saw no haptic\n"},
        {"start\npress Pad\ntap Pad\n",
         "t.play:3: tap Pad: finger 0 is already down (since line 2); release it or use another\n"},
        {"start\nrelease finger 3\n", "t.play:2: release finger 3: finger 3 is not down\n"},
        {"start\nstart\n",
         "t.play:2: start: the game is already running; use restart to boot again\n"},
        {"start\nexpect visible 3,4\n",
         "t.play:2: expect visible 3,4: needs an object, not the point 3,4\n"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_FALSE(play(script)) << script;
        EXPECT_EQ(out.str(), message) << script;
    }
}

TEST_F(PlayRunnerTest, GameStatementsAreRefusedBeforeAnythingRunsWithoutAGame) {
    EXPECT_FALSE(play("start\ntap Pad\nexpect pass\nlevel classic 2\n"));
    EXPECT_EQ(out.str(),
              "t.play:3: \"expect pass\" needs the game, and the test host has none\n"
              "t.play:4: \"level\" needs the game, and the test host has none\n");
    EXPECT_EQ(host.boots, 0);
    // With a game present the statement itself is accepted, and the failure now comes from the
    // level number, 9 where there are 3.
    host.game = true;
    EXPECT_FALSE(play("level classic 9\n"));
    EXPECT_EQ(out.str(), "t.play:1: level classic 9: classic has 3 levels\n");
}

TEST_F(PlayRunnerTest, AScriptMayLeaveTheStartImplicit) {
    ASSERT_TRUE(play("tap Pad\n")) << out.str();
    EXPECT_EQ(host.boots, 1);
    EXPECT_EQ(touches_of(0).size(), 2u);
}

// Lines joined with "and" put their input into one frame, as a phone reports two fingers
// landing together.
TEST_F(PlayRunnerTest, JoinedLinesShareTheFrameOfTheLineBefore) {
    ASSERT_TRUE(play("start\npress 100,100\nand press 200,200 finger 1\ntilt 0 1 0\n"
                     "and release\nand release finger 1\n"))
        << out.str();
    const std::vector<Touch> a = touches_of(0), b = touches_of(1);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].phase, TouchPhase::Began);
    EXPECT_EQ(a[1].phase, TouchPhase::Ended);
    EXPECT_EQ(b[1].phase, TouchPhase::Ended);
    for (const Seen& s : Recorder::log) {
        if (!s.touches.empty() && s.touches[0].phase == TouchPhase::Ended) {
            EXPECT_EQ(s.tilt, Vec3(0, 1, 0)) << "the tilt and both releases came in one frame";
        }
    }
}

// A run recorded and its recording replayed: the game sees the same input, frame by frame.
TEST_F(PlayRunnerTest, ARecordingReplaysTheSameInputFrameByFrame) {
    const std::string recording = ::testing::TempDir() + "/recorded.play";
    PlayOptions options;
    options.record = recording;
    ASSERT_TRUE(play("start\nwait 0.1\npress 100,100\nand press 300,300 finger 1\n"
                     "move to 120,140 seconds 0.05\nrelease\nrelease finger 1\ntap 50,60\n"
                     "tilt 0.5 -0.5 0\nshake 0.05\nkey Escape\ntype \"a\\\"b\"\n"
                     "focus lost\nwait 0.2\nfocus back\nwait 0.5\n",
                     options))
        << out.str();
    const std::vector<Seen> played = Recorder::log;
    Recorder::log.clear();
    PlayParseResult parsed = parse_play_file(recording);
    ASSERT_TRUE(parsed.ok()) << (parsed.errors.empty() ? "" : parsed.errors[0]);
    out.str("");
    PlayRunner replay(host, front_end, {}, out);
    ASSERT_TRUE(replay.run(parsed.script)) << out.str();
    const std::vector<Seen>& replayed = Recorder::log;
    ASSERT_EQ(replayed.size(), played.size());
    for (size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(played[i].frame));
        EXPECT_EQ(replayed[i].frame, played[i].frame);
        EXPECT_EQ(replayed[i].tilt, played[i].tilt);
        EXPECT_EQ(replayed[i].typed, played[i].typed);
        ASSERT_EQ(replayed[i].touches.size(), played[i].touches.size());
        for (size_t t = 0; t < played[i].touches.size(); ++t) {
            EXPECT_EQ(replayed[i].touches[t].finger, played[i].touches[t].finger);
            EXPECT_EQ(replayed[i].touches[t].position, played[i].touches[t].position);
            EXPECT_EQ(replayed[i].touches[t].phase, played[i].touches[t].phase);
        }
    }
    std::ifstream file(recording);
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(text.find("\nand press 300,300 finger 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ntap 50,60\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nkey Escape\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ntype \"a\\\"b\"\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace wz
