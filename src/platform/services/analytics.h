// Analytics events as JSON lines in a file in the data folder; nothing leaves the machine.
#pragma once

#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace wz {

class Analytics {
  public:
    // Seconds since the Unix epoch, fractional.
    using TimeSource = std::function<double()>;

    // Appends to `path`; when it cannot be opened events are only counted, and that is logged.
    explicit Analytics(const std::string& path);
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    // Writes {"name": …, "params": {…}, "time": …} as one flushed line. Params that are not an
    // object are kept under "value".
    void log_event(std::string_view name, const nlohmann::json& params = nlohmann::json::object());

    // Play scripts set this to the device clock so event times do not depend on the machine.
    void set_time_source(TimeSource source) { time_source_ = std::move(source); }
    int events_logged() const { return events_logged_; }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    FILE* file_ = nullptr;
    TimeSource time_source_;
    int events_logged_ = 0;
};

}  // namespace wz
