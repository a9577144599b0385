// The packaged content folder and the per-user data folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wz {

// Reads files under the content folder by relative path. Paths that would leave the folder
// (absolute, or with a ".." part) are refused and logged, since some come from content files.
class Resources {
  public:
    // The first that is a folder: `explicit_dir`, $WIZZLE_CONTENT_DIR, <exe dir>/../content,
    // <exe dir>/content, the installed game's content (installed_data_dir()/content); else the
    // source tree's content folder.
    static Resources locate(const std::string& explicit_dir = "");
    explicit Resources(std::string root) : root_(std::move(root)) {}

    const std::string& root() const { return root_; }
    // "" when `relative_path` is refused.
    std::string path(std::string_view relative_path) const;
    bool exists(std::string_view relative_path) const;
    // The whole file as bytes; nullopt when refused, missing or unreadable.
    std::optional<std::string> read_text(std::string_view relative_path) const;

    // Whether a relative path stays inside the folder it is relative to.
    static bool is_safe_relative(std::string_view relative_path);

  private:
    std::string root_;
};

// Where `cmake --install` put the game's files (<exe dir>/../share/wizzle, as the XDG rules
// place an application's data below its prefix) when this program is an installed one; ""
// when it runs from its build tree.
std::string installed_data_dir();
// The folder this program was started from; "" when the system does not say.
std::string program_dir();
// The folder the game's read-only files (content/, node_modules/ with the sprite artwork) are
// found under: the installed one, else the source tree.
std::string game_files_root();

// $XDG_DATA_HOME/wizzle, else ~/.local/share/wizzle.
std::string default_data_dir();
// Creates the folder and its parents; true when it exists afterwards. Failures are logged.
bool ensure_dir(const std::string& path);

}  // namespace wz
