// Opens web and mail links through the desktop's handler, never through a shell.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace wz {

class UrlOpener {
  public:
    // Starts a program from an argv array without waiting for it; false when it cannot start.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // With launching off (headless runs, tests) URLs are only checked, logged and listed.
    explicit UrlOpener(bool launch_enabled = false);
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // Accepts http:, https: and mailto: URLs without control characters; every URL, opened or
    // refused, goes to the engine log. True when the URL was accepted (and, if launching is on,
    // the handler started).
    bool open(const std::string& url);

    void set_launch_enabled(bool enabled) { launch_enabled_ = enabled; }
    // Replaces the default, which spawns `xdg-open URL`.
    void set_launcher(Launcher launcher) { launcher_ = std::move(launcher); }

    // Accepted URLs, oldest first.
    const std::vector<std::string>& opened() const { return opened_; }

    // Why a URL would be refused, or "" when it is acceptable.
    static std::string refusal_reason(const std::string& url);

  private:
    bool spawn(const std::vector<std::string>& argv);
    void reap_children();

    bool launch_enabled_;
    Launcher launcher_;
    std::vector<std::string> opened_;
    std::vector<pid_t> children_;
};

}  // namespace wz
