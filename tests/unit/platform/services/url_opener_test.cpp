// Tests for UrlOpener: which URLs open, what reaches the log, and that the URL stays one argument.
#include "platform/services/url_opener.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"

namespace wz {
namespace {

// Runs UrlOpener with a launcher that records its arguments and reports success, so no browser is
// started. Each test then compares three traces of a call: the recorded arguments, the opener's
// own list of opened URLs and the log. Both the records and the log start empty for each test.
class UrlOpenerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::clear_recent();
        opener_.set_launcher([this](const std::vector<std::string>& argv) {
            launched_.push_back(argv);
            return true;
        });
    }
    UrlOpener opener_{true};
    std::vector<std::vector<std::string>> launched_;
};

TEST_F(UrlOpenerTest, OpensWebAndMailLinks) {
    // The scheme may be in capitals, and a plain space is allowed, as in the mail body.
    const std::string good[] = {
        "https://example.com/rate?id=1&x=%20y",
        "http://example.com",
        "HTTPS://EXAMPLE.COM/",
        "mailto:help@example.com?subject=Wizzle%20feedback&body=Hi there",
    };
    for (const auto& url : good) {
        EXPECT_TRUE(opener_.open(url)) << url;
        EXPECT_TRUE(Log::contains("url: opened " + url)) << url;
    }
    // Stops the test if the count is wrong, since the next line indexes the list.
    ASSERT_EQ(launched_.size(), std::size(good));
    EXPECT_EQ(launched_[0], (std::vector<std::string>{"xdg-open", good[0]}));
    EXPECT_EQ(opener_.opened(), std::vector<std::string>(std::begin(good), std::end(good)));
}

TEST_F(UrlOpenerTest, RefusesOtherSchemesAndControlCharacters) {
    // Control characters are refused wherever they stand. The NUL case has length 21 to keep the
    // NUL after the 20 characters of the URL. A leading dash could be read as an option by the
    // started program, and the 9000 letters exceed the accepted length.
    const std::string bad[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "JavaScript:alert(1)",
        "https://example.com/\nurl: opened https://forged.example",
        "https://example.com/\r",
        std::string("https://example.com/\0x", 21),
        "https://exa\tmple.com",
        "https://example.com/\x7f",
        "ftp://example.com",
        "example.com",
        "https:",
        "https:///path-without-host",
        "https:example.com",
        "mailto:",
        "-https://example.com",
        "",
        "https://example.com/" + std::string(9000, 'a'),
    };
    for (const auto& url : bad) {
        EXPECT_FALSE(opener_.open(url)) << url;
        // The static check must agree with open, so each refused URL also has a reason to show.
        EXPECT_FALSE(UrlOpener::refusal_reason(url).empty()) << url;
    }
    EXPECT_TRUE(launched_.empty());
    EXPECT_TRUE(opener_.opened().empty());
    EXPECT_TRUE(Log::contains("url: refused \"file:///etc/passwd\""));
    // The newline is escaped, so the refused URL cannot forge a line of its own.
    for (const auto& line : Log::recent()) EXPECT_NE(line.rfind("url: opened", 0), 0u) << line;
}

TEST_F(UrlOpenerTest, ShellSyntaxStaysInsideTheOneArgument) {
    // The launcher receives a list of arguments, not a command line, so quotes, spaces and
    // semicolons need no escaping. The URL must arrive unchanged as the second element.
    const std::string url = "https://example.com/a b'; rm -rf ~ ; $(reboot) `id` | cat &";
    EXPECT_TRUE(opener_.open(url));
    ASSERT_EQ(launched_.size(), 1u);
    EXPECT_EQ(launched_[0], (std::vector<std::string>{"xdg-open", url}));
}

TEST_F(UrlOpenerTest, WithLaunchingOffOnlyLogsAndLists) {
    opener_.set_launch_enabled(false);
    // Success is still reported with launching off, and the log and list are filled as usual, so
    // callers see no difference.
    EXPECT_TRUE(opener_.open("https://example.com"));
    EXPECT_TRUE(launched_.empty());
    EXPECT_EQ(opener_.opened(), std::vector<std::string>{"https://example.com"});
    EXPECT_TRUE(Log::contains("url: opened https://example.com"));
}

TEST_F(UrlOpenerTest, ALauncherThatFailsIsReported) {
    // Replaces the recorder from SetUp. The launcher's failure must reach the caller as false and
    // also appear in the log.
    opener_.set_launcher([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(opener_.open("https://example.com"));
    EXPECT_TRUE(Log::contains("could not start xdg-open"));
}

}  // namespace
}  // namespace wz
