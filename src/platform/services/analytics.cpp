// Analytics: one JSON object per line, flushed as written so a crash loses nothing.
#include "platform/services/analytics.h"

#include <chrono>

#include "platform/base/log.h"

namespace wz {
namespace {

double real_unix_time() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

Analytics::Analytics(const std::string& path)
    : path_(path), file_(std::fopen(path.c_str(), "a")), time_source_(real_unix_time) {
    if (!file_) Log::warning("analytics: cannot open " + path + "; events will not be kept");
}

Analytics::~Analytics() {
    if (file_) std::fclose(file_);
}

void Analytics::log_event(std::string_view name, const nlohmann::json& params) {
    nlohmann::json event;
    event["name"] = std::string(name);
    if (params.is_object())
        event["params"] = params;
    else if (params.is_null())
        event["params"] = nlohmann::json::object();
    else
        event["params"] = {{"value", params}};
    event["time"] = time_source_ ? time_source_() : real_unix_time();
    ++events_logged_;
    if (!file_) return;
    // Text from the game may not be valid UTF-8; replace bad bytes rather than lose the event.
    const std::string line =
        event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (std::fputs(line.c_str(), file_) < 0 || std::fflush(file_) != 0)
        Log::warning("analytics: writing to " + path_ + " failed");
}

}  // namespace wz
