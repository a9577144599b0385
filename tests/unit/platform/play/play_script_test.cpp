// The play-script parser: what each statement reads into, and the message each mistake gets.
#include "platform/play/play_script.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

// Reads a line that must hold exactly one good statement. The EXPECT checks record a failure but
// do not stop, so an empty result returns a default statement instead of indexing an empty list.
PlayStatement parse_one(const std::string& line) {
    PlayParseResult r = parse_play_script(line, "t.play");
    EXPECT_TRUE(r.ok()) << line << " -> " << (r.errors.empty() ? "" : r.errors[0]);
    EXPECT_EQ(r.script.statements.size(), 1u) << line;
    return r.script.statements.empty() ? PlayStatement{} : r.script.statements[0];
}

// Expects exactly one error, so a mistake that set off a second message would fail here. With no
// error it returns an empty string, which then fails the caller's prefix check.
std::string error_of(const std::string& line) {
    PlayParseResult r = parse_play_script(line, "t.play");
    EXPECT_EQ(r.errors.size(), 1u) << line;
    return r.errors.empty() ? "" : r.errors[0];
}

TEST(PlayScriptWords, QuotesEscapesAndComments) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
        std::vector<bool> quoted;
    };
    // `words` and `quoted` run in parallel, one flag for each word. The cases fix the edges of the
    // splitting: tabs and repeated spaces separate words, a backslash inside quotes escapes a
    // quote or a backslash, and \"\" is a word of its own with no text. A # starts a comment only
    // where a word would begin, so Fish#2 stays whole, a # inside quotes is text, and an unclosed
    // quote inside a comment does no harm.
    const Case cases[] = {
        {"tap  Button\tnow", {"tap", "Button", "now"}, {false, false, false}},
        {"tap \"Level (12)\"", {"tap", "Level (12)"}, {false, true}},
        {R"(expect text Label "say \"hi\"")",
         {"expect", "text", "Label", "say \"hi\""},
         {false, false, false, true}},
        {R"(expect log "a\\b")", {"expect", "log", "a\\b"}, {false, false, true}},
        {"wait 1 # and the rest is ignored \"", {"wait", "1"}, {false, false}},
        {"type @field \"# not a comment\"",
         {"type", "@field", "# not a comment"},
         {false, false, true}},
        {"tap Fish#2", {"tap", "Fish#2"}, {false, false}},
        {"expect pref name \"\"", {"expect", "pref", "name", ""}, {false, false, false, true}},
        {"   # only a comment", {}, {}},
    };
    for (const auto& c : cases) {
        std::string error;
        auto words = split_play_line(c.line, &error);
        // A line holding only a comment gives an empty list, which is still a success. A false
        // result is kept for lines that cannot be split, and `error` then says why.
        ASSERT_TRUE(words) << c.line << ": " << error;
        ASSERT_EQ(words->size(), c.words.size()) << c.line;
        for (size_t i = 0; i < c.words.size(); ++i) {
            EXPECT_EQ((*words)[i].text, c.words[i]) << c.line;
            // The quoted flag has to survive the split because later meaning depends on it: a bare
            // none and a quoted \"none\" have the same text but are different pref values.
            EXPECT_EQ((*words)[i].quoted, c.quoted[i]) << c.line;
        }
    }
}

TEST(PlayScriptStatements, GoodLinesReadIntoTheirFields) {
    PlayStatement s = parse_one("drag @gift to 100,250.5 seconds 2 finger 1");
    EXPECT_EQ(s.op, PlayOp::Drag);
    EXPECT_EQ(s.target.kind, PlayTarget::Kind::ScriptField);
    EXPECT_EQ(s.target.name, "gift");
    EXPECT_EQ(s.to.kind, PlayTarget::Kind::Point);
    EXPECT_EQ(s.to.point, Vec2(100, 250.5f));
    EXPECT_TRUE(s.has_amount);
    EXPECT_FLOAT_EQ(s.amount, 2);
    EXPECT_EQ(s.finger, 1);

    s = parse_one("drag Box to Goal finger 2 seconds 0.25");
    EXPECT_EQ(s.finger, 2);
    EXPECT_FLOAT_EQ(s.amount, 0.25f);
    EXPECT_EQ(s.to.kind, PlayTarget::Kind::Name);

    s = parse_one("and press 10,20 finger 1");
    EXPECT_TRUE(s.joined);
    EXPECT_EQ(s.op, PlayOp::Press);
    EXPECT_FALSE(parse_one("press 10,20").joined);

    // With one word only, it is the text: typed into whatever field has the keyboard.
    s = parse_one("type \"hi\"");
    EXPECT_EQ(s.op, PlayOp::Type);
    EXPECT_EQ(s.target.kind, PlayTarget::Kind::None);
    EXPECT_EQ(s.word, "hi");
    s = parse_one("type \"Name Field\" \"hi\"");
    EXPECT_EQ(s.target.name, "Name Field");
    EXPECT_EQ(s.word, "hi");

    s = parse_one("move finger 1 to Panel/Goal seconds 1");
    EXPECT_EQ(s.op, PlayOp::Move);
    EXPECT_EQ(s.finger, 1);
    EXPECT_EQ(s.to.name, "Panel/Goal");

    s = parse_one("hold @hair[2] 1.5 finger 3");
    EXPECT_EQ(s.target.index, 2);
    EXPECT_FLOAT_EQ(s.amount, 1.5f);
    EXPECT_EQ(s.finger, 3);

    s = parse_one("tap ui.hintButton");
    EXPECT_EQ(s.target.kind, PlayTarget::Kind::TypeField);
    EXPECT_EQ(s.target.type, "ui");
    EXPECT_EQ(s.target.name, "hintButton");

    s = parse_one("tap SkinManager.buttons[1]");
    EXPECT_EQ(s.target.type, "SkinManager");
    EXPECT_EQ(s.target.index, 1);

    s = parse_one("tap Canvas/Item.2");  // a path with a dot is still a path
    EXPECT_EQ(s.target.kind, PlayTarget::Kind::Name);
    s = parse_one("tap \"ui.hintButton\"");  // quoted targets are names
    EXPECT_EQ(s.target.kind, PlayTarget::Kind::Name);

    s = parse_one("swipe Area left 120");
    EXPECT_EQ(s.direction, PlayDirection::Left);
    EXPECT_FLOAT_EQ(s.amount, 120);
    EXPECT_FALSE(parse_one("swipe Area up").has_amount);

    s = parse_one("tilt 0 -1 0.5");
    EXPECT_EQ(s.vector, Vec3(0, -1, 0.5f));

    s = parse_one("screen 750x1624");
    EXPECT_EQ(s.number, 750);
    EXPECT_EQ(s.number2, 1624);

    s = parse_one("seed 18446744073709551615");
    EXPECT_EQ(s.seed, 18446744073709551615ull);

    s = parse_one("pref Score 12");
    EXPECT_EQ(s.pref.kind, PlayPrefValue::Kind::Int);
    EXPECT_EQ(s.pref.number, 12);
    s = parse_one("expect pref Name \"none\"");
    EXPECT_EQ(s.pref.kind, PlayPrefValue::Kind::Text);
    s = parse_one("expect pref Name none");
    EXPECT_EQ(s.pref.kind, PlayPrefValue::Kind::None);

    s = parse_one("level cha3 10");
    EXPECT_EQ(s.word, "cha3");
    EXPECT_EQ(s.number, 10);

    EXPECT_EQ(parse_one("expect haptic heavy").number, 3);
    EXPECT_EQ(parse_one("expect haptic 6").number, 6);
    EXPECT_EQ(parse_one("expect haptic selection").number, 0);
    EXPECT_TRUE(parse_one("focus back").flag);
    EXPECT_FALSE(parse_one("ads off").flag);
    EXPECT_EQ(parse_one("key-down Space").op, PlayOp::KeyDown);
    EXPECT_EQ(parse_one("key q").word, "Q") << "key names are kept in their canonical form";
    EXPECT_EQ(parse_one("  tap X   # why").source, "tap X");
}

TEST(PlayScriptStatements, EveryStatementWordIsKnown) {
    // One line for each remaining form, checked only for its op. parse_one also requires the line
    // to parse without errors, so the table covers optional parts too: `shake` with and without
    // seconds, `release` with no finger, and `wait 0`, since zero seconds is allowed.
    const std::pair<const char*, PlayOp> cases[] = {
        {"lang zh-Hant", PlayOp::Lang},
        {"device \"iPad8,1\"", PlayOp::Device},
        {"now 2024-12-24T23:59:30", PlayOp::Now},
        {"ads on", PlayOp::Ads},
        {"start", PlayOp::Start},
        {"restart", PlayOp::Restart},
        {"tap 10,20", PlayOp::Tap},
        {"press A finger 1", PlayOp::Press},
        {"release", PlayOp::Release},
        {"pinch Photo 0.5", PlayOp::Pinch},
        {"shake", PlayOp::Shake},
        {"shake 2", PlayOp::Shake},
        {"type @answer \"42\"", PlayOp::Type},
        {"key Escape", PlayOp::Key},
        {"key-up a", PlayOp::KeyUp},
        {"focus lost", PlayOp::Focus},
        {"wait 0", PlayOp::Wait},
        {"expect pass", PlayOp::ExpectPass},
        {"expect no-pass", PlayOp::ExpectNoPass},
        {"expect state Playing", PlayOp::ExpectState},
        {"expect mode Classic", PlayOp::ExpectMode},
        {"expect keys 3", PlayOp::ExpectKeys},
        {"expect visible \"Level (1)\"", PlayOp::ExpectVisible},
        {"expect hidden @hintPanel", PlayOp::ExpectHidden},
        {"expect text Label \"Hi\"", PlayOp::ExpectText},
        {"expect log \"opened\"", PlayOp::ExpectLog},
        {"screenshot out/shot.png", PlayOp::Screenshot},
    };
    for (const auto& [line, op] : cases) EXPECT_EQ(parse_one(line).op, op) << line;
}

TEST(PlayScriptErrors, EachMistakeNamesTheLineAndWhatWasExpected) {
    const std::pair<const char*, const char*> cases[] = {
        {"tapp Button", "t.play:1: unknown statement \"tapp\" (expected lang,"},
        {"tap", "t.play:1: expected a target but the line ends"},
        {"and", "t.play:1: expected a statement after \"and\" but the line ends"},
        {"and wait 1", "t.play:1: \"and\" joins input to the frame before, and \"wait\" is not"},
        {"type hi", "t.play:1: expected the text to type in quotes after type"},
        {"tap A B", "t.play:1: unexpected \"B\" after tap"},
        {"hold A", "t.play:1: expected a number of seconds but the line ends"},
        {"hold A soon", "t.play:1: expected a number of seconds but saw \"soon\""},
        {"hold A -1", "t.play:1: expected a number of seconds (0 or more)"},
        {"hold A 1 finger", "t.play:1: expected a finger number after \"finger\" but the line"},
        {"drag A B", "t.play:1: expected \"to\" after the target of \"drag\" but saw \"B\""},
        {"drag A finger 2 to B", "t.play:1: expected \"to\" after the target of \"drag\" but saw"},
        {"drag A to", "t.play:1: expected a target but the line ends"},
        {"drag A to B quickly", "t.play:1: expected \"seconds S\" or \"finger K\" or the end"},
        {"drag A to B seconds 1 seconds 2", "t.play:1: expected \"seconds S\" or \"finger K\""},
        {"move A", "t.play:1: expected \"to\" after \"move [finger K]\" but saw \"A\""},
        {"swipe A sideways", "t.play:1: expected a direction (up, down, left or right) but saw"},
        {"swipe A up -5", "t.play:1: expected a distance in pixels above 0"},
        {"pinch A", "t.play:1: expected a scale factor (above 1 spreads, below 1 closes) but the"},
        {"tilt 0 -1", "t.play:1: expected the accelerometer's Z in g but the line ends"},
        {"tilt 0 x 0", "t.play:1: expected the accelerometer's Y in g but saw \"x\""},
        {"screen 750", "t.play:1: expected a screen size WxH such as 750x1624 but saw \"750\""},
        {"screen 0x100", "t.play:1: expected a screen size WxH"},
        {"now 2024-02-30T10:00:00", "t.play:1: bad time \"2024-02-30T10:00:00\""},
        {"now tomorrow", "t.play:1: bad time \"tomorrow\": expected YYYY-MM-DDTHH:MM:SS"},
        {"seed -3", "t.play:1: expected a seed number (0 or more) but saw \"-3\""},
        {"pref Key", "t.play:1: expected an integer or a quoted text but the line ends"},
        {"pref Key none", "t.play:1: expected an integer or a quoted text but saw \"none\""},
        {"pref Key abc", "t.play:1: expected an integer or a quoted text but saw \"abc\""},
        {"ads maybe", "t.play:1: expected on or off after \"ads\" but saw \"maybe\""},
        {"start now", "t.play:1: unexpected \"now\" after start"},
        {"level classic", "t.play:1: expected a level number but the line ends"},
        {"level classic 0", "t.play:1: expected a level number 1 or more but saw 0"},
        {"key Ctrl", "t.play:1: expected a key name (a letter, a digit, Space, Escape"},
        {"key", "t.play:1: expected a key name but the line ends"},
        {"focus away", "t.play:1: expected lost or back after \"focus\" but saw \"away\""},
        {"expect", "t.play:1: expected what to expect (pass, no-pass,"},
        {"expect win", "t.play:1: expected pass, no-pass, state, mode, keys, pref, visible,"},
        {"expect pass now", "t.play:1: unexpected \"now\" after expect pass"},
        {"expect keys many", "t.play:1: expected a number of keys but saw \"many\""},
        {"expect pref K", "t.play:1: expected an integer, a quoted text or none but the line"},
        {"expect text Label", "t.play:1: expected the expected text in quotes but the line ends"},
        {"expect haptic buzz", "t.play:1: expected a haptic kind (selection, light, medium,"},
        {"expect haptic 7", "t.play:1: expected a haptic kind"},
        {"screenshot shot.jpg", "t.play:1: expected a file name ending in .png but saw"},
        {"tap \"Level (1)", "t.play:1: expected a closing \" before the end of the line"},
        {"tap \"A\"B", "t.play:1: expected a space after the closing \" but saw \"B\""},
        {"tap A\"B\"", "t.play:1: expected a space before the opening \""},
        {"tap 10,", "t.play:1: expected a screen point X,Y but saw \"10,\""},
        {"tap @", "t.play:1: expected a field name after \"@\" but saw \"@\""},
        {"tap @list[x]", "t.play:1: expected an index 0 or more inside [ ] in \"@list[x]\""},
        {"\"tap\" A", "t.play:1: expected a statement but saw the text \"tap\""},
    };
    for (const auto& [line, message] : cases) {
        std::string error = error_of(line);
        EXPECT_EQ(error.rfind(message, 0), 0u)
            << line << "\n  got:  " << error << "\n  want: " << message << "...";
    }
}

TEST(PlayScriptErrors, EveryBadLineIsReportedWithItsOwnNumber) {
    const std::string text =
        "# set-up\n"
        "lang en\n"
        "\n"
        "start\r\n"
        "tap\n"
        "   # indented comment\n"
        "wait 1\n"
        "swipe A nowhere\n"
        "expect pass";
    PlayParseResult r = parse_play_script(text, "dir/x.play");
    // The count must be exact before the two entries are indexed.
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_EQ(r.errors[0].rfind("dir/x.play:5: ", 0), 0u) << r.errors[0];
    EXPECT_EQ(r.errors[1].rfind("dir/x.play:8: ", 0), 0u) << r.errors[1];
    std::vector<int> lines;
    for (const auto& s : r.script.statements) lines.push_back(s.line);
    // Good lines are kept even when others fail, each with its number in the text. Comments and
    // the blank line yield no statement but still move the count on, which gives 2, 4, 7 and 9.
    EXPECT_EQ(lines, (std::vector<int>{2, 4, 7, 9}));
}

TEST(PlayScriptErrors, UnreadableFileIsOneErrorNamingIt) {
    PlayParseResult r = parse_play_file("/nonexistent/dir/missing.play");
    ASSERT_EQ(r.errors.size(), 1u);
    // No line was read, so the message has the path but no line number.
    EXPECT_EQ(r.errors[0], "/nonexistent/dir/missing.play: cannot read the play script");
}

}  // namespace
}  // namespace wz
