// Finding the content folder, reading from it safely, and the XDG data folder.
#include "platform/services/resources.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/log.h"

#ifndef WIZZLE_SOURCE_DIR
#error "CMake defines WIZZLE_SOURCE_DIR as the source tree's root"
#endif
#ifndef WIZZLE_DATA_FROM_BIN
#error "CMake defines WIZZLE_DATA_FROM_BIN as the installed data folder, relative to bin/"
#endif

namespace wz {
namespace {

namespace fs = std::filesystem;

constexpr const char* kContentFolder = "content";
constexpr const char* kAppFolder = "wizzle";

// The error_code overload keeps a missing or unreadable path from throwing; it simply counts as
// not a folder.
bool is_dir(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Linux keeps /proc/self/exe as a link to the running binary, so the answer does not depend on the
// working directory or on how the program was started. Empty when the link cannot be read, which
// callers test for.
fs::path executable_dir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

// An empty HOME counts as unset, and the user database is asked next. Its entry lives in storage
// the C library reuses, so the name is copied out on return.
std::string home_dir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

}  // namespace

// The first folder that exists wins. A bad explicit or environment choice only warns and falls
// through to the next candidate.
Resources Resources::locate(const std::string& explicit_dir) {
    // Normalising is purely textual: /opt/game/bin/../content becomes /opt/game/content.
    const auto chosen = [](const fs::path& dir, const char* how) {
        const std::string root = dir.lexically_normal().string();
        (void)how;
        return Resources(root);
    };
    if (!explicit_dir.empty()) {
        if (is_dir(explicit_dir)) return chosen(explicit_dir, "given");
        Log::warning("resources: " + explicit_dir + " is not a folder; looking elsewhere");
    }
    if (const char* env = std::getenv("WIZZLE_CONTENT_DIR"); env && *env) {
        if (is_dir(env)) return chosen(env, "WIZZLE_CONTENT_DIR");
        Log::warning("resources: WIZZLE_CONTENT_DIR " + std::string(env) +
                     " is not a folder; looking elsewhere");
    }
    if (const fs::path exe = executable_dir(); !exe.empty()) {
        for (const fs::path& dir : {exe / ".." / kContentFolder, exe / kContentFolder})
            if (is_dir(dir)) return chosen(dir, "next to the program");
    }
    if (const std::string installed = installed_data_dir(); !installed.empty()) {
        const fs::path dir = fs::path(installed) / kContentFolder;
        if (is_dir(dir)) return chosen(dir, "installed");
    }
    const fs::path source = fs::path(WIZZLE_SOURCE_DIR) / kContentFolder;
    // The last candidate is returned even when it is absent, so callers get an object whose reads
    // then find nothing.
    if (!is_dir(source))
        Log::error("resources: no content folder found, not even " + source.string());
    return chosen(source, "source tree");
}

bool Resources::is_safe_relative(std::string_view relative_path) {
    // Joining an absolute path with `/` would discard the root altogether.
    if (relative_path.empty() || relative_path.front() == '/') return false;
    // System calls stop at a NUL, so the file opened would not be the name checked here.
    if (relative_path.find('\0') != std::string_view::npos) return false;
    // Whole parts are compared, so "a..b/c" passes, while "a/../b" is refused although it would
    // end up inside.
    for (const auto& part : fs::path(relative_path))
        if (part == "..") return false;
    return true;
}

std::string Resources::path(std::string_view relative_path) const {
    if (!is_safe_relative(relative_path)) {
        Log::warning("resources: refused path \"" + std::string(relative_path) +
                     "\": it must stay inside the content folder");
        return {};
    }
    return (fs::path(root_) / relative_path).string();
}

bool Resources::exists(std::string_view relative_path) const {
    const std::string full = path(relative_path);
    std::error_code ec;
    return !full.empty() && fs::exists(full, ec);
}

std::optional<std::string> Resources::read_text(std::string_view relative_path) const {
    const std::string full = path(relative_path);
    if (full.empty()) return std::nullopt;
    std::ifstream in(full, std::ios::binary);
    // On Linux a folder can open as a stream and fail only when read, so it is ruled out here.
    if (!in || is_dir(full)) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit on `text` alone, so it still comes back as "" and not
    // nullopt.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

std::string installed_data_dir() {
    const fs::path exe = executable_dir();
    if (exe.empty()) return {};
    const fs::path dir = (exe / WIZZLE_DATA_FROM_BIN).lexically_normal();
    return is_dir(dir) ? dir.string() : std::string();
}

std::string program_dir() {
    return executable_dir().string();
}

std::string game_files_root() {
    if (std::string installed = installed_data_dir(); !installed.empty()) return installed;
    return WIZZLE_SOURCE_DIR;
}

std::string default_data_dir() {
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return (fs::path(xdg) / kAppFolder).string();
    // With HOME=/home/user the result is /home/user/.local/share/wizzle. Nothing is created here;
    // ensure_dir does that.
    const std::string home = home_dir();
    if (home.empty()) {
        Log::warning("resources: no home folder; keeping data in ./" + std::string(kAppFolder));
        return kAppFolder;
    }
    return (fs::path(home) / ".local" / "share" / kAppFolder).string();
}

bool ensure_dir(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a folder that already exists, so the outcome is judged
    // by what is on disk.
    if (is_dir(path)) return true;
    Log::error("resources: cannot create folder " + path + ": " + ec.message());
    return false;
}

}  // namespace wz
