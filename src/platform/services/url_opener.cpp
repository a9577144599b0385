// UrlOpener: a strict scheme check, a log line per URL and a shell-free spawn of xdg-open.
#include "platform/services/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"

// Checks a URL, records it, and hands it to the desktop's handler as a separate process. open()
// drives it all: it collects finished children, asks refusal_reason() for a verdict, adds accepted
// URLs to the list, and then uses the injected launcher or spawn(). Spawned process ids stay in
// children_ until a later open() or the destructor finds them finished.
extern char** environ;

namespace wz {
namespace {

constexpr size_t kMaxUrlLength = 8192;
constexpr const char* kHandler = "xdg-open";
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;

// Refused URLs may hold anything; quote them so they cannot forge log lines.
std::string quoted(const std::string& text) {
    // The replace handler matters: by default dump() throws on invalid UTF-8, which a refused URL
    // may well contain.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

UrlOpener::UrlOpener(bool launch_enabled) : launch_enabled_(launch_enabled) {}

UrlOpener::~UrlOpener() {
    reap_children();
}

std::string UrlOpener::refusal_reason(const std::string& url) {
    if (url.size() > kMaxUrlLength) return "it is too long";
    const bool has_control = std::any_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes of 0x80 and above would be negative and count as control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < kFirstPrintable || byte == kDelete;
    });
    if (has_control) return "it contains a control character";
    const size_t colon = url.find(':');
    // Text without a colon gets an empty scheme and is refused by the scheme test below.
    std::string scheme = url.substr(0, colon == std::string::npos ? 0 : colon);
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    const std::string rest = colon == std::string::npos ? "" : url.substr(colon + 1);
    if (scheme == "mailto") return rest.empty() ? "it has no address" : "";
    if (scheme != "http" && scheme != "https") return "only http, https and mailto links open";
    // The length test comes first so that rest[2] exists. After the colon, "//a" passes, while
    // "//", "///x" and "//?q" have no host.
    const bool has_host = rest.size() > 2 && rest.compare(0, 2, "//") == 0 &&
                          std::string_view("/?#").find(rest[2]) == std::string_view::npos;
    return has_host ? "" : "it has no host";
}

bool UrlOpener::open(const std::string& url) {
    reap_children();
    if (const std::string reason = refusal_reason(url); !reason.empty()) {
        Log::warning("url: refused " + quoted(url) + ": " + reason);
        return false;
    }
    // Recorded before launching, so opened() also lists URLs whose handler then failed to start.
    opened_.push_back(url);
    if (!launch_enabled_) {
        Log::info("url: opened " + url + " (launching is off)");
        return true;
    }
    // The URL is an argument of its own, so characters such as & and ; reach the handler as plain
    // text. It starts with an accepted scheme, so it cannot be read as an option.
    const std::vector<std::string> argv = {kHandler, url};
    const bool started = launcher_ ? launcher_(argv) : spawn(argv);
    if (started)
        Log::info("url: opened " + url);
    else
        Log::error("url: could not start " + std::string(kHandler) + " for " + url);
    return started;
}

bool UrlOpener::spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    // The argument array must end with a null pointer.
    args.push_back(nullptr);
    pid_t pid = 0;
    // Returns an error number rather than setting errno, so anything but 0 is a failure.
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    children_.push_back(pid);
    return true;
}

// The handler is not waited for; collect the ones that have finished so none stays a zombie.
void UrlOpener::reap_children() {
    // waitpid gives 0 only while the child still runs; a collected child and an error both drop
    // the id.
    std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace wz
