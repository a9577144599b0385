// The level layouts that exist, found by their file names, and each built the first time it plays.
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

// A start that reads every layout grows with the catalogue, so the catalogue lists the layout
// files by name only. Each layout gets a stand-in under the scene's templates, an empty asleep
// object named "Level-N", which is what the level lists hold; the file is read, parsed and built
// the first time that level is made. A layout that does not build costs only its own level.
class LevelCatalog {
public:
    // Lists content/levels/Level-N.json (reading none of them) and makes their stand-ins.
    // Files other than "Level-N.json" are not level layouts and are left alone. Returns how
    // many layouts there are.
    static int Index(Engine& engine);

    // The stand-ins whose layout number lies in [first, last], in number order. The lists hold
    // only the layouts that exist, so they grow as levels are written.
    static std::vector<Ref<GameObject>> Range(int first, int last);

    // The template to clone for a level: for a stand-in, its layout, built on the first call;
    // anything else is its own template. Null, with an error naming the file and the fault in
    // the log, when the layout does not build (it is then not tried again this boot).
    static GameObject* Template(GameObject& level);

    // The built templates of [first, last], building each that is not built yet; those that do
    // not build are left out. For checks that look inside every layout.
    static std::vector<Ref<GameObject>> Layouts(int first, int last);

    static int Count() { return int(entries_.size()); }
    static void ResetClassState() { entries_.clear(); }

private:
    struct Entry {
        int number;
        std::string path;
        Ref<GameObject> stand_in;
        Ref<GameObject> root;  // the built layout, once built
        std::string fault;     // why it did not build, once tried
    };
    static Entry* EntryOf(const GameObject& stand_in);
    static GameObject* Build(Entry& entry);
    static inline std::vector<Entry> entries_;
};

}  // namespace wz::game
