// For levels whose answer is one of the shell's own buttons: while the level shows, the shell
// button lets taps fall through to the level's button put beneath it, and gets them back after.
#pragma once

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace wz::game {

// Held by the level script. Whatever hides the level (leaving it, a panel over the play screen)
// must give the button back, so the level takes it in on_enable and gives it back in
// on_disable. The old layout goes only at the end of the frame that makes the new one, so two
// copies of a level can show at once: the flag the shell really had is the first one's to keep,
// and only the last one to go gives it back.
class ShellButtonCover {
public:
    // Stops `shell` catching taps. `other` is another live copy of the level still holding it.
    void take(Button* shell, const ShellButtonCover* other) {
        Image* image = shell ? shell->game_object()->get_component<Image>() : nullptr;
        if (!image) return;
        image_ = image;
        raycast_ = other ? other->raycast_ : image->raycast_target;
        image->raycast_target = false;
    }

    // The shell catches taps again, unless `other` (another live copy) still holds the button.
    void give_back(const ShellButtonCover* other) {
        Image* image = image_.get();
        image_.reset();
        if (image && !other) image->raycast_target = raycast_;
    }

    bool holds() const { return image_.get() != nullptr; }

    // Puts `mine` where the shell button is, so the fallen-through tap lands on it.
    static void place_under(GameObject* mine, const Button* shell) {
        if (mine && shell)
            mine->rect().set_world_position(shell->game_object()->rect().world_position());
    }

    // Another copy of `level`'s type that shows and holds its shell button, if there is one.
    template <class Level, ShellButtonCover Level::*cover>
    static const ShellButtonCover* other_holder(const Level* level) {
        for (const Level* l : level->scene()->template find_components<Level>())
            if (l != level && l->is_active_and_enabled() && (l->*cover).holds()) return &(l->*cover);
        return nullptr;
    }

private:
    Ref<Image> image_;
    bool raycast_ = true;
};

}  // namespace wz::game
