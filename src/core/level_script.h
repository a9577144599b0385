// The shape every level script shares: its number from its layout's name, its text ids, the
// pass latch, and the canonical right, wrong and pass steps.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/time/timer_service.h"

namespace wz::game {

// Delays a level's pass is scheduled with: by name on the level (dropped if the level goes
// first) or on the timer service. Both end with the level: nothing a level starts may outlive
// its layout, or a late success step could raise the input mask over the next level.
enum class PassBy { Invoke, Timer };

class LevelScript : public Component {
public:
    int id = 0;
    bool isPassed = false;

    // The level text number N of the layout (from "Level-N(Clone)"), or 0 when it has none.
    int level_number() const { return level_number_; }
    // Whether this level reported its pass to the shell (what `expect pass` checks).
    bool pass_reported() const { return pass_reported_; }

    // Reports the pass: UIManager.GamePass, then the pass message id + 3.
    void LevelPass();

protected:
    // The contract's start steps: latch cleared, number and id from the root's name, hint
    // texts prepared. Returns false (after a log line) when the name carries no number, and
    // the level's own start-up then stops too.
    bool StartContract(bool prepare_hints = true, bool clear_latch = true);

    // Canonical Correct: latch, success haptic (raises the input mask), show `correct`,
    // schedule the pass. Returns false when already latched.
    bool CanonicalCorrect(GameObject* correct, float pass_delay, PassBy by = PassBy::Invoke,
                          bool to_front = false);
    // Success haptic and pass scheduling without the latch test, for levels that latch
    // themselves.
    void Succeed(GameObject* correct, float pass_delay, PassBy by = PassBy::Invoke,
                 bool to_front = false);
    // Canonical Wrong: nothing once passed; failure haptic, show `wrong`, hide it again.
    void CanonicalWrong(GameObject* wrong, float hide_after = kWrongMarkSeconds,
                        bool to_front = false);
    // Failure feedback without the latch test.
    void ShowWrong(GameObject* wrong, float hide_after = kWrongMarkSeconds, bool to_front = false);

    void SchedulePass(float delay, PassBy by);
    // True once the layout has been replaced (it goes at the end of this frame): its success
    // steps then do nothing.
    bool Discarded() const;
    // A timer owned by this level: it dies with the layout.
    TimerHandle After(double delay, std::function<void()> fn);

    // A success step that falls due while the level is off screen (the player went to the
    // level list, the skins or the key store meanwhile) would raise the input mask and open
    // the pass panel over whatever shows there. Such a step is held and runs a frame after
    // the level is back on screen; a level replaced meanwhile never runs it. True when held.
    bool HoldWhileOffScreen(std::function<void()> step);
    // Levels that override on_enable call this first, so held steps resume.
    void on_enable() override;

    // The device is an iPad (its model, lower-cased and trimmed, starts with "ipad"); writes
    // "DeviceName: " and the model to the log, as the levels that adapt a threshold expect.
    bool IsIpad() const;

    static constexpr float kWrongMarkSeconds = 0.4f;

private:
    int level_number_ = 0;
    bool pass_reported_ = false;
    std::vector<std::function<void()>> held_;
};

// Registers LevelScript's own fields and handler on a level type:
//   register_level_base(r.add<Level01>("Level01").base<LevelScript>())
void register_level_script_type(TypeRegistry& registry);

}  // namespace wz::game
