// Held-down buttons: the flag levels poll and the named two-button holds.
#include "toolkit/hold_buttons.h"

#include <string_view>

#include "core/level_script.h"
#include "platform/scene/game_object.h"
#include "toolkit/level_links.h"

namespace wz::game {

namespace {

// Turns button presses into flags that levels poll. Each press, release, frame update and disable
// runs the Button code first and then publish_hold, which the subclasses define. The two named
// kinds look up their object's name in a table and write the bool it points to, while
// held_long_enough counts down on the per-button isPressed flag.
struct NamedHold {
    std::string_view name;
    bool* flag;
};

constexpr NamedHold kLevel88Holds[] = {
    {"3", &Level88Shared::isHold1},
    {"4", &Level88Shared::isHold2},
};

constexpr NamedHold kLevel24Holds[] = {
    {"Part 1", &Level24Shared::isHold1},
    {"Part 2", &Level24Shared::isHold2},
};

template <size_t N>
void write_named(const NamedHold (&table)[N], const GameObject* object, bool held) {
    if (!object) return;
    for (const NamedHold& h : table)
        if (object->name() == h.name) *h.flag = held;
}

}  // namespace

void HeldStateButton::on_pointer_down(PointerEvent& e) {
    Button::on_pointer_down(e);
    publish_hold(is_pressed());
}

void HeldStateButton::on_pointer_up(PointerEvent& e) {
    Button::on_pointer_up(e);
    publish_hold(is_pressed());
}

void HeldStateButton::update(float dt) {
    Button::update(dt);
    publish_hold(is_pressed());
}

void HeldStateButton::on_disable() {
    Button::on_disable();
    // A plain false, not is_pressed(), so the flag drops whatever state the base class leaves.
    publish_hold(false);
}

void OnButtonHold::publish_hold(bool held) {
    write_named(kLevel88Holds, game_object(), held);
}

void OnButtonHold2::publish_hold(bool held) {
    write_named(kLevel24Holds, game_object(), held);
}

bool held_long_enough(LevelScript& level, const Ref<OnButtonLongTap>& button, int& frames_left) {
    const OnButtonLongTap* held = button.get();
    if (!held || !held->isPressed) return false;
    // Counts calls, so it needs one call per frame. From 100, the 99th held call leaves 1 and
    // returns false; the 100th reaches 0 and returns true.
    --frames_left;
    if (frames_left > 0 || level.isPassed) return false;
    // With the latch set, later calls stop at the test above although frames_left stays below 1.
    level.isPassed = true;
    held->game_object()->set_active(false);
    return true;
}

void register_hold_button_types(TypeRegistry& r) {
    r.add<OnButtonLongTap>("OnButtonLongTap")
        .base<Button>()
        .field("isPressed", &OnButtonLongTap::isPressed);
    r.add<OnButtonHold>("OnButtonHold").base<Button>();
    r.add<OnButtonHold2>("OnButtonHold2").base<Button>();
}

}  // namespace wz::game
