// The one way haptics reach the device: nothing while the player has switched vibration off.
#pragma once

#include "platform/services/haptics.h"

namespace wz {
class Engine;
}

namespace wz::game {

class VibratorManager {
public:
    // Triggers `kind` unless the saved "vibrate" setting is 0.
    static void Trigger(Engine& engine, HapticKind kind);
};

}  // namespace wz::game
