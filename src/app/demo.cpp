// The demo walks the solution scripts in level order; a failing level is reported and skipped.
#include "app/demo.h"

#include <algorithm>
#include <filesystem>
#include <regex>

#include "platform/backend/sdl/contact_sheet.h"
#include "platform/services/resources.h"

namespace wz::game {
namespace {

namespace fs = std::filesystem;

// The demo gathers the level solutions from the source tree and plays them one after another
// through a single host and front end. Each script gets its own copy of the options and its own
// runner, so no setting carries over from one level to the next. A failed run is only counted, and
// the loop goes on to the next script. Once all have run, the collected picture paths go into one
// contact sheet and the count decides the exit code.
std::vector<fs::path> solution_scripts() {
    // Solutions live in the source tree beside the packaged content.
    Resources resources = Resources::locate();
    fs::path plays = fs::path(resources.root()).parent_path() / "tests" / "plays";
    std::vector<fs::path> found;
    static const std::regex kSolution(R"(level-\d{3}\.play)");
    if (fs::is_directory(plays))
        for (const auto& entry : fs::directory_iterator(plays))
            if (std::regex_match(entry.path().filename().string(), kSolution))
                found.push_back(entry.path());
    // Directory iteration has no set order, so the sort is what gives level order. Plain path
    // order is enough because the pattern demands three digits: level-009 comes before level-010.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

int run_demo(const std::string& dir, PlayHost& host, PlayFrontEnd& front_end,
             const PlayOptions& options, std::ostream& out) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        out << "wizzle: cannot create " << dir << ": " << ec.message() << "\n";
        return 1;
    }
    std::vector<fs::path> scripts = solution_scripts();
    if (scripts.empty()) {
        out << "wizzle: no level solutions found to play\n";
        return 1;
    }
    std::vector<std::string> pictures;
    int failed = 0;
    for (const fs::path& script : scripts) {
        PlayOptions one = options;
        one.data_dir.clear();  // every level on a fresh install, as its solution expects
        // The extension is added to the script's stem, so level-012.play gives level-012.png
        // inside the output folder.
        one.screenshot_on_level = (fs::path(dir) / script.stem()).string() + ".png";
        PlayRunner runner(host, front_end, one, out);
        if (!runner.run_file(script.string())) ++failed;
        // The path is added whether or not the run passed, so the sheet is handed one entry per
        // script, in playing order.
        pictures.push_back(one.screenshot_on_level);
    }
    std::string sheet = (fs::path(dir) / "contact-sheet.png").string();
    write_contact_sheet(pictures, sheet);
    out << "demo: " << scripts.size() - failed << " of " << scripts.size()
        << " levels played; pictures in " << dir << " (all of them: " << sheet << ")\n";
    return failed == 0 ? 0 : 1;
}

}  // namespace wz::game
