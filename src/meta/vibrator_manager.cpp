// VibratorManager: the saved vibration switch in front of the device's haptics.
#include "meta/vibrator_manager.h"

#include "core/tag_ids.h"
#include "platform/engine.h"
#include "platform/services/services.h"

namespace wz::game {
namespace {

constexpr int kVibrateDefault = 1;

}  // namespace

void VibratorManager::Trigger(Engine& engine, HapticKind kind) {
    // Read at each call: the settings board writes the key the moment the player switches.
    if (engine.services().prefs->get_int(TagIDs::vibrate, kVibrateDefault) == 0) return;
    engine.services().haptics.trigger(kind);
}

}  // namespace wz::game
