// Tests for Analytics: each event is one JSON line that parses back, however odd its strings.
#include "platform/services/analytics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace wz {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each test writes events through Analytics to its own temp file, named from the process id and
// the test name, then reads the file back with lines() and compares the parsed objects. lines()
// lets json::parse throw, so a line broken by a raw newline fails the test instead of being
// skipped. SetUp() and TearDown() both delete the file, because Analytics appends and leftover
// lines would upset the counts.
class AnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = (fs::temp_directory_path() /
                 ("wz-analytics-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".jsonl"))
                    .string();
        fs::remove(path_);
    }
    void TearDown() override { fs::remove(path_); }

    // Read while the Analytics object is still open: each line must already be on disk.
    std::vector<json> lines() const {
        std::vector<json> parsed;
        std::ifstream in(path_);
        for (std::string line; std::getline(in, line);) parsed.push_back(json::parse(line));
        return parsed;
    }

    std::string path_;
};

TEST_F(AnalyticsTest, EventsAreFlushedJsonLines) {
    Analytics analytics(path_);
    // A quarter is exact in binary, so the time can be compared with == after its trip through
    // text.
    analytics.set_time_source([] { return 1700000000.25; });
    analytics.log_event("level_complete", {{"level", 12}, {"mode", "classic"}});
    // Counted between two events with the object still open: a line held back in a buffer would
    // give 0 here.
    ASSERT_EQ(lines().size(), 1u);
    analytics.log_event("app_open");
    const auto events = lines();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (json{{"name", "level_complete"},
                               {"params", {{"level", 12}, {"mode", "classic"}}},
                               {"time", 1700000000.25}}));
    // An event logged without params still carries the key, holding an empty object.
    EXPECT_EQ(events[1]["params"], json::object());
    EXPECT_EQ(analytics.events_logged(), 2);
}

TEST_F(AnalyticsTest, OddStringsAreEscapedAndKept) {
    // The embedded NUL needs the explicit length 5, or the string would end at "nul". The last
    // entry, if written unescaped, would close its object and start a second line, so six events
    // would give more than six lines.
    const std::string odd[] = {
        "line\nbreak", "quote \" and back\\slash", "tab\t", std::string("nul\0x", 5),
        "مرحبا",       "}\n{\"name\":\"forged\"",
    };
    {
        Analytics analytics(path_);
        for (const auto& text : odd) analytics.log_event(text, {{"text", text}});
    }
    const auto events = lines();
    ASSERT_EQ(events.size(), std::size(odd));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i]["name"], odd[i]);
        EXPECT_EQ(events[i]["params"]["text"], odd[i]);
    }
}

TEST_F(AnalyticsTest, InvalidUtf8AndNonObjectParamsStillWriteALine) {
    Analytics analytics(path_);
    analytics.log_event("bad\xff\xfe", {{"v", "\xc3"}});
    analytics.log_event("number", 5);
    const auto events = lines();
    ASSERT_EQ(events.size(), 2u);
    // Only the prefix is checked, which leaves open what the invalid bytes turn into.
    EXPECT_EQ(events[0]["name"].get<std::string>().rfind("bad", 0), 0u);
    // A bare 5 is wrapped as {"value": 5}, so params is an object here too.
    EXPECT_EQ(events[1]["params"], (json{{"value", 5}}));
}

TEST_F(AnalyticsTest, AppendsAcrossRuns) {
    // Each temporary is destroyed at the end of its statement, so the first run has ended before
    // the second opens the file.
    Analytics(path_).log_event("first");
    Analytics(path_).log_event("second");
    const auto events = lines();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["name"], "second");
}

TEST(Analytics, UnwritablePathIsSurvived) {
    Analytics analytics("/nonexistent-folder/analytics.jsonl");
    analytics.log_event("ignored", {{"a", 1}});
    // The event counts as logged even though it could not be written.
    EXPECT_EQ(analytics.events_logged(), 1);
}

}  // namespace
}  // namespace wz
