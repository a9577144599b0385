// Buttons whose held-down state levels poll: a plain flag, and the two-button holds of Levels 88
// and 24.
#pragma once

#include "platform/reflect/type_registry.h"
#include "platform/ui/button.h"

namespace wz::game {

class LevelScript;

// A button that tells whether a finger holding it is still down. The state is taken again on
// every press and release as well as every frame, so level scripts, which update before their
// children, see this frame's hold rather than the last one's. A button that goes away is not
// held.
class HeldStateButton : public Button {
public:
    void on_pointer_down(PointerEvent& e) override;
    void on_pointer_up(PointerEvent& e) override;

protected:
    void update(float dt) override;
    void on_disable() override;

    virtual void publish_hold(bool held) = 0;
};

// `isPressed`: pressed and not yet released, per finger, so several buttons can be held at once.
class OnButtonLongTap : public ComponentOf<OnButtonLongTap, HeldStateButton> {
public:
    bool isPressed = false;

protected:
    void publish_hold(bool held) override { isPressed = held; }
};

// Named "3" or "4": holds Level88Shared::isHold1 / isHold2. Any other name writes nothing.
class OnButtonHold : public ComponentOf<OnButtonHold, HeldStateButton> {
protected:
    void publish_hold(bool held) override;
};

// Named "Part 1" or "Part 2": holds Level24Shared::isHold1 / isHold2.
class OnButtonHold2 : public ComponentOf<OnButtonHold2, HeldStateButton> {
protected:
    void publish_hold(bool held) override;
};

// Held frames a long hold needs (a fingerprint read, a long exposure).
inline constexpr int kLongHoldFrames = 100;

// The long hold of Levels 22, 71 and 75: each frame a finger is on `button` counts
// `frames_left` down; letting go keeps what was counted so far. True once, on the frame the
// count runs out while the level is unsolved: the level is then latched and the button gone.
bool held_long_enough(LevelScript& level, const Ref<OnButtonLongTap>& button, int& frames_left);

void register_hold_button_types(TypeRegistry& registry);

}  // namespace wz::game
