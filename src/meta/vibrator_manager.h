// The one way haptics reach the device: the saved vibration switch in front of every haptic.
#pragma once

#include <functional>
#include <vector>

#include "platform/reflect/type_registry.h"
#include "platform/services/haptics.h"

namespace wz {
class Engine;
}

namespace wz::game {

inline constexpr const char* kVibrationOffLine = "[VibratorManager]:VibratorEnable==False";

// A scene component whose state is class-wide: the switch is one for the whole game, and the
// component only loads it from the saved "vibrate" when the scene is made.
class VibratorManager : public ComponentOf<VibratorManager> {
public:
    using SwitchCallback = std::function<void(bool)>;

    static inline bool vibratorEnable = true;

    // Plays `kind` on the device, or only writes kVibrationOffLine while vibration is off.
    static void Trigger(Engine& engine, HapticKind kind);

    static bool VibratorEnable() { return vibratorEnable; }
    // Stores the switch, saves "vibrate" = 1 or 0 and tells every bound callback.
    static void SetVibratorEnable(Engine& engine, bool enable);
    static void Switch(Engine& engine);
    // Adds `callback` (dropped once `owner`, when given, is destroyed), then tells every bound
    // callback the current value at once.
    static void BindEvent(SwitchCallback callback, const Object* owner = nullptr);

    static void ResetClassState();

protected:
    void awake() override;

private:
    struct Bound {
        SwitchCallback fn;
        ObjectId owner;
        bool owned;
    };
    static void NotifySwitch();
    static inline std::vector<Bound> OnSwitch;
};

void register_vibrator_manager_type(TypeRegistry& registry);

}  // namespace wz::game
