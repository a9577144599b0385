// The one shape of the level managers: a mode's list of layouts, the level being played, its
// clone in the play area, and the steps that make a level current and record its pass. Each
// mode's manager is one of these, with its own lists, saves and logs and the rules below.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "flow/level_clones.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz {
class PrefsStore;
}

namespace wz::game {

// Where the modes' sequences differ.
struct SequenceRules {
    // The manager's name in log lines.
    const char* who = "";
    // A level asked for is saved as asked and clamped after (an old save keeps its number
    // until a level is made), or clamped first and saved clamped.
    bool save_as_asked = false;
    // How a level whose layout is gone is named in the log ("classic level"), or nothing to
    // pass over it in silence.
    const char* missing_layout = nullptr;
    // The level after a pass counts on from the saved level rather than from the current one.
    bool next_from_saved = false;
};

// The keys a sequence saves under.
struct SequenceKeys {
    std::string saved;  // the level being played
    std::string best;   // the furthest level reached
};

template <class Manager>
class LevelSequence : public ComponentOf<Manager> {
public:
    Ref<GameObject> levelParent;
    Ref<GameObject> lastClonedLevel;
    Ref<GameObject> currentLevelPrefab;

    void DestroyOldLevel() { discard_level(lastClonedLevel); }
    bool drag_limit_pending() const { return scans_.pending(); }

protected:
    PrefsStore& prefs() const;

    // Fills a list the layout left empty with the layouts [first, last] that exist, and reads
    // the saved level into `cur`.
    void LoadSequence(std::vector<Ref<GameObject>>& list, int first, int last, int& cur,
                      const SequenceKeys& keys);

    // Drops this mode's clone, makes level `levelNum` of `list` current in `cur` (clamped into
    // the list and saved as the rules say), and clones it into the play area; the shell then
    // resets its level data and `entered` writes the mode's log entry. Other modes' clones are
    // the caller's to drop first. Returns the clone, or null (with a log line where the rules
    // ask for one) when there is none to make.
    GameObject* MakeCurrent(std::vector<Ref<GameObject>>& list, int& cur, int levelNum,
                            const SequenceKeys& keys, const SequenceRules& rules,
                            const std::string& empty_error, const std::function<void()>& entered);

    // Records a pass or skip of level `cur`: the best level moves on (through `unlocked`, which
    // logs it) only from the best and not from `done_at`; then the next level is saved.
    void RecordPass(int& cur, const SequenceKeys& keys, const SequenceRules& rules, int done_at,
                    const std::function<void(int best)>& unlocked);

private:
    DragLimitScans scans_;
};

}  // namespace wz::game
