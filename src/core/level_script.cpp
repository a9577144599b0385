// The level contract's canonical steps, shared by all level scripts.
#include "core/level_script.h"

#include <algorithm>
#include <cctype>

#include "core/discarded.h"
#include "core/game_hooks.h"
#include "core/game_manager.h"
#include "core/object_names.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"

namespace wz::game {

// Clears the latch even when the name then proves to have no number. On false, `id` and the level
// number keep their old values and no hints are prepared, so the caller should stop its own
// start-up.
bool LevelScript::StartContract(bool prepare_hints, bool clear_latch) {
    if (clear_latch) isPassed = false;
    auto n = level_number_from_name(game_object()->name());
    if (!n) {
        Log::error("level: \"" + game_object()->name() +
                   "\" carries no level number; its start-up stops here");
        return false;
    }
    level_number_ = *n;
    // Each level owns four texts in a row. Level 7 gets id 25, hints 26 and 27, and pass message
    // 28, which LevelPass() reaches as id + 3.
    id = 4 * *n - 3;
    if (prepare_hints)
        if (const auto& prepare = game_hooks().set_hint_message) prepare(id + 1, id + 2);
    return true;
}

// Does not look at isPassed; CanonicalCorrect() is the latched way in.
void LevelScript::Succeed(GameObject* correct, float pass_delay, PassBy by, bool to_front) {
    if (Discarded()) return;
    Ref<GameObject> shown(correct);
    // While the level is hidden the whole call is kept and made again later, so vibration, picture
    // and pass delay all start once it shows. The picture is held by handle: if it is destroyed
    // meanwhile, the repeat gets null and the pass still goes ahead.
    if (HoldWhileOffScreen([this, shown, pass_delay, by, to_front] {
            Succeed(shown.get(), pass_delay, by, to_front);
        }))
        return;
    if (const auto& vibrate = game_hooks().vibrate) vibrate(kHapticSuccess);
    if (correct) {
        correct->set_active(true);
        if (to_front) correct->set_as_last_sibling();
    }
    SchedulePass(pass_delay, by);
}

bool LevelScript::CanonicalCorrect(GameObject* correct, float pass_delay, PassBy by,
                                   bool to_front) {
    if (isPassed) return false;
    // Latched before Succeed(), so a second correct answer is refused even while the first is held
    // or waiting for its delay.
    isPassed = true;
    Succeed(correct, pass_delay, by, to_front);
    return true;
}

void LevelScript::ShowWrong(GameObject* wrong, float hide_after, bool to_front) {
    // The failure buzz comes before the null check, so a level without a wrong mark still gives
    // it.
    if (const auto& vibrate = game_hooks().vibrate) vibrate(kHapticFailure);
    if (!wrong) return;
    wrong->set_active(true);
    if (to_front) wrong->set_as_last_sibling();
    GameManager::DelayHide(wrong, hide_after);
}

void LevelScript::CanonicalWrong(GameObject* wrong, float hide_after, bool to_front) {
    // A late wrong answer must not show its mark over a success; ShowWrong() itself makes no such
    // check.
    if (isPassed) return;
    ShowWrong(wrong, hide_after, to_front);
}

void LevelScript::SchedulePass(float delay, PassBy by) {
    // The invoke path finds the method by its registered handler name, so this string and the one
    // in register_level_script_type() must stay the same.
    if (by == PassBy::Invoke)
        invoke("LevelPass", delay);
    else
        After(delay, [this] { LevelPass(); });
}

TimerHandle LevelScript::After(double delay, std::function<void()> fn) {
    // Passes this component as the timer's owner, unlike GameManager::DelayHide(). Callbacks in
    // this class capture a bare `this` and rely on that tie.
    return engine()->timers().after(delay, std::move(fn), this);
}

bool LevelScript::Discarded() const {
    return being_discarded(game_object());
}

void LevelScript::LevelPass() {
    // A level already replaced reports nothing: its pass would credit the level after it.
    if (Discarded()) return;
    // The level can be hidden during the pass delay; the report then waits until it is shown
    // again.
    if (HoldWhileOffScreen([this] { LevelPass(); })) return;
    // GameHost::level_passed() reads this flag, so a play script sees the pass only here, not when
    // isPassed is latched.
    pass_reported_ = true;
    const GameHooks& hooks = game_hooks();
    if (hooks.game_pass) hooks.game_pass();
    if (hooks.set_passed_message) hooks.set_passed_message(id + 3);
}

bool LevelScript::IsIpad() const {
    const std::string& name = engine()->services().device.model;
    Log::info("DeviceName: " + name);
    std::string model = name;
    std::transform(model.begin(), model.end(), model.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    const auto first = model.find_first_not_of(" \t\r\n");
    // The npos test must come first, as compare() throws for a start beyond the end. " iPad8,1"
    // matches, while a blank name gives false.
    return first != std::string::npos && model.compare(first, 4, "ipad") == 0;
}

// True means the step has been stored and the caller must return without doing it; false means
// carry on now.
bool LevelScript::HoldWhileOffScreen(std::function<void()> step) {
    if (game_object()->active_in_hierarchy()) return false;
    held_.push_back(std::move(step));
    return true;
}

void LevelScript::on_enable() {
    if (held_.empty()) return;
    // A frame later: the shell is still switching screens while this level is being shown.
    After(0, [this] {
        // The list is emptied before the steps run, because a step may hold itself again if the
        // level has been hidden meanwhile. It then joins a fresh list instead of growing the one
        // being walked.
        auto steps = std::move(held_);
        held_.clear();
        for (auto& step : steps) step();
    });
}

void register_level_script_type(TypeRegistry& r) {
    r.add<LevelScript>("LevelScript")
        .field("id", &LevelScript::id)
        .field("isPassed", &LevelScript::isPassed)
        .handler("LevelPass", &LevelScript::LevelPass);
}

}  // namespace wz::game
