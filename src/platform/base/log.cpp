// The engine log: one process-wide sink set, because log lines come from every layer.
#include "platform/base/log.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <mutex>

namespace wz {
namespace {

using Clock = std::chrono::steady_clock;

// A loading screen logs several lines a frame; a write of the system for each was most of what
// logging cost.
constexpr size_t kBatchBytes = size_t(64) << 10;
constexpr auto kBatchAge = std::chrono::milliseconds(100);
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

struct LogState {
    std::mutex mutex;  // the loading worker thread logs too
    int file = -1;
    std::string pending;  // lines not yet in the file
    Clock::time_point pending_since;
    bool to_stderr = true;
    // A play script logs every frame of a loading bar and every step of a level; on the
    // terminal that buries what went wrong.
    bool verbose = false;
    std::vector<std::string> recent;

    ~LogState() { write_pending(); }

    // Also called from a crash handler, so only plain writes of the system.
    void write_pending() {
        size_t done = 0;
        while (file >= 0 && done < pending.size()) {
            const ssize_t n = ::write(file, pending.data() + done, pending.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;  // a full disk: the lines are lost, the game goes on
            done += size_t(n);
        }
        pending.clear();
    }
};

LogState& state() {
    static LogState s;
    return s;
}

// A crashing process writes the lines that led to the crash before it goes down as it would
// have, under whatever handler was there before (a sanitizer's report, a core dump).
struct sigaction previous_actions[sizeof kCrashSignals / sizeof kCrashSignals[0]];

void on_crash(int signal) {
    LogState& s = state();
    s.write_pending();
    for (size_t i = 0; i < sizeof kCrashSignals / sizeof kCrashSignals[0]; ++i)
        if (kCrashSignals[i] == signal) sigaction(signal, &previous_actions[i], nullptr);
    raise(signal);
}

void catch_crashes() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (size_t i = 0; i < sizeof kCrashSignals / sizeof kCrashSignals[0]; ++i) {
            struct sigaction action {};
            action.sa_handler = on_crash;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_NODEFER;
            sigaction(kCrashSignals[i], &action, &previous_actions[i]);
        }
    });
}

// A play script may run for thousands of frames; keep the check buffer bounded.
constexpr size_t kMaxRecentLines = 20000;

}  // namespace

void Log::write(LogLevel level, std::string_view line) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    const char* tag = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warn] " : "";
    if (s.to_stderr && (s.verbose || level != LogLevel::Info)) std::fprintf(stderr, "%s%.*s\n", tag, int(line.size()), line.data());
    if (s.file >= 0) {
        const Clock::time_point now = Clock::now();
        if (s.pending.empty()) s.pending_since = now;
        s.pending += tag;
        s.pending += line;
        s.pending += '\n';
        if (level != LogLevel::Info || s.pending.size() >= kBatchBytes ||
            now - s.pending_since >= kBatchAge)
            s.write_pending();
    }
    if (s.recent.size() >= kMaxRecentLines) s.recent.erase(s.recent.begin(), s.recent.begin() + kMaxRecentLines / 2);
    s.recent.emplace_back(line);
}

void Log::flush() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.write_pending();
}

void Log::flush_stale() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.pending.empty() && Clock::now() - s.pending_since >= kBatchAge) s.write_pending();
}

bool Log::open_file(const std::string& path) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.write_pending();
    if (s.file >= 0) ::close(s.file);
    s.file = -1;
    if (path.empty()) return true;
    s.file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (s.file >= 0) catch_crashes();
    return s.file >= 0;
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
