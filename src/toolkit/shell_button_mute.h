// Levels whose answer is a button of the shell (the hint, key or skin button) keep that button
// from doing its own job while they show, and give it back whenever they are hidden or gone.
#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace wz::game {

// One level's hold on a shell button's image: while engaged, the image catches no pointer
// events, so a press falls through to what the level watches for.
class ShellButtonMute {
public:
    // `holder` is another live copy of the same level already holding this button, if any: the
    // old layout goes only at the end of the frame that makes the new one, so two can overlap,
    // and the flag the shell really had is the first one's to keep.
    void engage(Button* button, const ShellButtonMute* holder) {
        Image* image = button ? button->game_object()->get_component<Image>() : nullptr;
        if (!image) return;
        image_ = image;
        raycast_ = holder ? holder->raycast_ : image->raycast_target;
        image->raycast_target = false;
    }
    // Gives the button back, unless `another_holds` it still.
    void release(bool another_holds) {
        Image* image = image_.get();
        image_.reset();
        if (image && !another_holds) image->raycast_target = raycast_;
    }
    bool engaged() const { return image_.get() != nullptr; }

private:
    Ref<Image> image_;
    bool raycast_ = true;
};

// Another showing copy of `self`'s level type that holds its shell button, through the mute
// member `mute`.
template <class Level>
const ShellButtonMute* other_button_holder(const Level* self, ShellButtonMute Level::*mute) {
    for (const Level* l : self->scene()->template find_components<Level>())
        if (l != self && l->is_active_and_enabled() && (l->*mute).engaged()) return &(l->*mute);
    return nullptr;
}

}  // namespace wz::game
