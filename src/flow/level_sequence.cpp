// The steps the level managers share, made once for each of the three.
#include "flow/level_sequence.h"

#include "flow/cha_level_manager.h"
#include "flow/christmas_level_manager.h"
#include "flow/level_catalog.h"
#include "flow/level_manager.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "ui/ui_manager.h"

namespace wz::game {
namespace {

// Carries out the steps common to the three level managers, on lists, counters and keys that each
// manager passes in. LoadSequence prepares the list and the current number, MakeCurrent replaces
// the clone, and RecordPass moves the saved numbers on without making the next level. The current
// number is a reference to the manager's own variable, so changes show there at once.
constexpr int kDefaultLevel = 1;

}  // namespace

template <class Manager>
PrefsStore& LevelSequence<Manager>::prefs() const {
    return *this->engine()->services().prefs;
}

template <class Manager>
void LevelSequence<Manager>::LoadSequence(std::vector<Ref<GameObject>>& list, int first,
                                          int last, int& cur, const SequenceKeys& keys) {
    if (list.empty()) list = LevelCatalog::Range(first, last);
    // The saved number is not checked against the list here; MakeCurrent clamps it when a level is
    // made.
    cur = prefs().get_int(keys.saved, kDefaultLevel);
}

template <class Manager>
GameObject* LevelSequence<Manager>::MakeCurrent(std::vector<Ref<GameObject>>& list, int& cur,
                                                int levelNum, const SequenceKeys& keys,
                                                const SequenceRules& rules,
                                                const std::string& empty_error,
                                                const std::function<void()>& entered) {
    DestroyOldLevel();
    // Saving comes before the check for an empty list, so in this mode the number asked for is
    // kept even when there is nothing to play.
    if (rules.save_as_asked) {
        cur = levelNum;
        prefs().set_int(keys.saved, levelNum);
    }
    if (list.empty()) {
        Log::error(empty_error);
        return nullptr;
    }
    cur = clamp_level(levelNum, int(list.size()), rules.who);
    if (!rules.save_as_asked) prefs().set_int(keys.saved, cur);

    GameObject* level_template = list[size_t(cur - 1)].get();
    currentLevelPrefab = level_template;
    if (!level_template) {
        if (rules.missing_layout)
            Log::error(std::string(rules.who) + ": the layout of " + rules.missing_layout + " " +
                       std::to_string(cur) + " is gone");
        return nullptr;
    }
    // This may be null when the layout does not build. The steps below still run, and the scan
    // then finds no clone and adds nothing.
    lastClonedLevel = clone_level(*level_template, levelParent.get());

    if (UIManager* ui = UIManager::instance.get()) ui->ResetLevelData(cur);
    if (entered) entered();
    // The clone is looked up when the scan is due, so a level replaced in the meantime is not
    // reached through an old pointer.
    scans_.schedule(*this, [] {
        Manager* self = Manager::instance.get();
        return self ? self->lastClonedLevel.get() : nullptr;
    });
    return lastClonedLevel.get();
}

template <class Manager>
void LevelSequence<Manager>::RecordPass(int& cur, const SequenceKeys& keys,
                                        const SequenceRules& rules, int done_at,
                                        const std::function<void(int best)>& unlocked) {
    const int best = prefs().get_int(keys.best, kDefaultLevel);
    // With best 5, passing level 5 makes the best 6, while replaying level 3 leaves it at 5. The
    // callback runs before the save and receives the old best.
    if (best == cur && best != done_at) {
        if (unlocked) unlocked(best);
        prefs().set_int(keys.best, best + 1);
    }
    // The result is not clamped: passing level 180 of 180 saves 181, which the next MakeCurrent
    // brings back to 180. Each call moves one level on, so it belongs to one pass or skip.
    cur = (rules.next_from_saved ? prefs().get_int(keys.saved, kDefaultLevel) : cur) + 1;
    prefs().set_int(keys.saved, cur);
}

// The member templates are defined in this source file, so each manager needs its instantiation
// here; a new one without it would not link.
template class LevelSequence<LevelManager>;
template class LevelSequence<ChristmasLevelManager>;
template class LevelSequence<ChaLevelManager>;

}  // namespace wz::game
