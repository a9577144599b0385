// VibratorManager: the saved vibration switch, its listeners, and the gate in front of haptics.
#include "meta/vibrator_manager.h"

#include "core/tag_ids.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"

namespace wz::game {
namespace {

// Holds one vibration switch for the whole game, backed by the prefs, and lets haptics through
// only while it is on. Loading, setting and toggling all go through SetVibratorEnable, so the
// value, its saved copy and the listeners stay in step.
constexpr int kVibrateDefault = 1;

}  // namespace

void VibratorManager::awake() {
    // Only a saved 1 counts as on. With nothing saved the default is written back, and listeners
    // bound earlier hear the loaded value.
    SetVibratorEnable(*engine(),
                      engine()->services().prefs->get_int(TagIDs::vibrate, kVibrateDefault) == 1);
}

void VibratorManager::Trigger(Engine& engine, HapticKind kind) {
    if (!vibratorEnable) {
        Log::info(kVibrationOffLine);
        return;
    }
    engine.services().haptics.trigger(kind);
}

void VibratorManager::SetVibratorEnable(Engine& engine, bool enable) {
    vibratorEnable = enable;
    engine.services().prefs->set_int(TagIDs::vibrate, enable ? 1 : 0);
    NotifySwitch();
}

void VibratorManager::Switch(Engine& engine) {
    SetVibratorEnable(engine, !vibratorEnable);
}

void VibratorManager::BindEvent(SwitchCallback callback, const Object* owner) {
    OnSwitch.push_back({std::move(callback), owner ? owner->id() : ObjectId{}, owner != nullptr});
    NotifySwitch();
}

void VibratorManager::NotifySwitch() {
    std::erase_if(OnSwitch, [](const Bound& b) { return b.owned && !ObjectDB::get(b.owner); });
    // A callback that binds another must not disturb this round.
    const std::vector<Bound> round = OnSwitch;
    // The owner is looked up again because an earlier callback in this round may have destroyed
    // it.
    for (const Bound& b : round)
        if (!b.owned || ObjectDB::get(b.owner)) b.fn(vibratorEnable);
}

void VibratorManager::ResetClassState() {
    vibratorEnable = true;
    OnSwitch.clear();
}

void register_vibrator_manager_type(TypeRegistry& r) {
    r.add<VibratorManager>("VibratorManager");
}

}  // namespace wz::game
