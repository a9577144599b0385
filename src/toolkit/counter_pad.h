// The two-digit number pad several levels answer with: plus, minus, clear and OK.
#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace wz::game {

// The display has room for two digits, so the count runs round at either end.
inline constexpr int kCounterPadMax = 99;

inline int counter_pad_up(int number) {
    return number >= kCounterPadMax ? 0 : number + 1;
}
inline int counter_pad_down(int number) {
    return number <= 0 ? kCounterPadMax : number - 1;
}

inline void counter_pad_show(Text* label, int number) {
    if (label) label->set_text(std::to_string(number));
}

// The pad's buttons do only what the level says, whatever the layout bound to them; the
// listener goes with the level.
template <class Level>
void counter_pad_rewire(Button* button, Level* level, void (Level::*handler)()) {
    if (!button) return;
    button->on_click.remove_all_listeners();
    button->on_click.add_listener([level, handler] { (level->*handler)(); }, level);
}

}  // namespace wz::game
