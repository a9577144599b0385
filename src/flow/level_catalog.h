// The level layouts that exist, loaded once per boot as templates, and the slices each mode plays.
#pragma once

#include <string>
#include <vector>

#include "platform/base/handle.h"
#include "platform/scene/game_object.h"

namespace wz {
class Engine;
struct LayoutResult;
struct LoadedLayout;
}

namespace wz::game {

// Which layout numbers each mode plays: classic 1-180, Christmas 181-200, and challenge set n
// 200 + 10(n - 1) + 1 ... 200 + 10n.
inline constexpr int kClassicFirst = 1;
inline constexpr int kClassicLast = 180;
inline constexpr int kChristmasFirst = 181;
inline constexpr int kChristmasLast = 200;
inline constexpr int kChallengeBase = 200;
inline constexpr int kChallengeSetSize = 10;

int challenge_first_layout(int set);
int challenge_last_layout(int set);

// The folder under the content root that holds one "Level-N.json" per layout.
inline constexpr const char* kLevelFolder = "levels";

class LevelCatalog {
public:
    // Loads every content/levels/Level-N.json under the scene's templates. A file that does not
    // load, or whose root is not named after its file, is left out with a log line; the others
    // still play. Returns how many layouts loaded.
    static int Load(Engine& engine);
    // The same for layouts a background load has already built under the templates: those
    // that did not build, or whose root is misnamed, are left out (and destroyed) with a log
    // line. Files other than "Level-N.json" are not level layouts and are left alone.
    static int Adopt(Engine& engine, const std::vector<LoadedLayout>& layouts);

    // The loaded templates whose layout number lies in [first, last], in number order. The lists
    // hold only the layouts that exist, so they grow as levels are written.
    static std::vector<Ref<GameObject>> Range(int first, int last);

    static int Count() { return int(templates_.size()); }
    static void ResetClassState() { templates_.clear(); }

private:
    struct Entry {
        int number;
        Ref<GameObject> root;
    };
    static void Keep(Engine& engine, int number, const std::string& file_name,
                     const LayoutResult& result);
    static inline std::vector<Entry> templates_;
};

}  // namespace wz::game
