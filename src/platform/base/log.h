// The engine log: every line to a file in the data folder and kept for play-script checks; the
// terminal shows warnings and errors, and every line when asked to be verbose.
#pragma once

#include <string>
#include <string_view>
#include <vector>
#include <functional>

namespace wz {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    // Writes one line (without a trailing newline) to every sink.
    static void write(LogLevel level, std::string_view line);
    static void info(std::string_view line) { write(LogLevel::Info, line); }
    static void warning(std::string_view line) { write(LogLevel::Warning, line); }
    static void error(std::string_view line) { write(LogLevel::Error, line); }

    // Mirrors every later line to this file (appending); an empty path closes the file. Lines
    // reach the file in batches: at once for a warning or an error, else within a tenth of a
    // second (flush_stale() each frame), on flush(), when the file closes, at exit, and when
    // the process crashes.
    static bool open_file(const std::string& path);
    // Writes what the file has not had yet.
    static void flush();
    // The same when the oldest line not yet written is a tenth of a second old.
    static void flush_stale();
    static void set_stderr(bool enabled);
    // Whether the terminal shows every line (`--verbose`) or only warnings and errors. The file
    // and the check buffer get every line either way.
    static void set_verbose(bool verbose);

    // Lines since the last clear, for `expect log` and tests.
    static const std::vector<std::string>& recent();
    static bool contains(std::string_view text);
    static void clear_recent();
};

}  // namespace wz
