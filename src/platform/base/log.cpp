// The engine log: one process-wide sink set, because log lines come from every layer.
#include "platform/base/log.h"

#include <cstdio>
#include <mutex>

namespace wz {
namespace {

struct LogState {
    std::mutex mutex;  // the loading worker thread logs too
    FILE* file = nullptr;
    bool to_stderr = true;
    // A play script logs every frame of a loading bar and every step of a level; on the
    // terminal that buries what went wrong.
    bool verbose = false;
    std::vector<std::string> recent;
};

LogState& state() {
    static LogState s;
    return s;
}

// A play script may run for thousands of frames; keep the check buffer bounded.
constexpr size_t kMaxRecentLines = 20000;

}  // namespace

void Log::write(LogLevel level, std::string_view line) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    const char* tag = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warn] " : "";
    if (s.to_stderr && (s.verbose || level != LogLevel::Info)) std::fprintf(stderr, "%s%.*s\n", tag, int(line.size()), line.data());
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", tag, int(line.size()), line.data());
        std::fflush(s.file);
    }
    if (s.recent.size() >= kMaxRecentLines) s.recent.erase(s.recent.begin(), s.recent.begin() + kMaxRecentLines / 2);
    s.recent.emplace_back(line);
}

bool Log::open_file(const std::string& path) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::set_stderr(bool enabled) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.to_stderr = enabled;
}

void Log::set_verbose(bool verbose) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.verbose = verbose;
}

const std::vector<std::string>& Log::recent() { return state().recent; }

bool Log::contains(std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    for (const auto& l : s.recent)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

void Log::clear_recent() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.recent.clear();
}

}  // namespace wz
