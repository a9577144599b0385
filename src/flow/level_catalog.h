// The level layouts that exist, loaded once per boot as templates, and the slices each mode plays.
#pragma once

#include <string>
#include <vector>

#include "platform/base/handle.h"
#include "platform/scene/game_object.h"

namespace wz {
class Engine;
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
    static inline std::vector<Entry> templates_;
};

}  // namespace wz::game
