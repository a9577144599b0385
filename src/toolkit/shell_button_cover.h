// For levels whose answer is one of the shell's own buttons: while the level shows, the shell
// button lets taps fall through to the level's button put beneath it, and gets them back after.
// A cover can also take the button's face off the screen, for a level that draws its own copy
// of the button in its place.
#pragma once

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/graphic.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace wz::game {

// Held by the level script. Whatever hides the level (leaving it, a panel over the play screen)
// must give the button back, so the level takes it in on_enable and gives it back in
// on_disable. The old layout goes only at the end of the frame that makes the new one, so two
// copies of a level can show at once: the flags the shell really had are the first one's to
// keep, and only the last one to go gives them back.
class ShellButtonCover {
public:
    enum class Hide {
        Taps,          // the button still shows; taps fall through it
        TapsAndFace,   // nothing of it shows either: its image and everything drawn on it
    };

    // Stops `shell` catching taps (and, with TapsAndFace, drawing). `other` is another live
    // copy of the level still holding it.
    void take(Button* shell, const ShellButtonCover* other, Hide hide = Hide::Taps) {
        Image* image = shell ? shell->game_object()->get_component<Image>() : nullptr;
        if (!image) return;
        image_ = image;
        raycast_ = other ? other->raycast_ : image->raycast_target;
        image->raycast_target = false;
        // A face the other copy took off stays off, and its flags are handed on, until the
        // last holder lets go.
        face_ = other ? other->face_ : std::vector<Drawn>{};
        if (hide == Hide::TapsAndFace && face_.empty()) {
            // The count and icons on the button belong to its face as much as its own image.
            for (Graphic* g : shell->game_object()->get_components_in_children<Graphic>(true))
                face_.push_back({g, g->enabled()});
        }
        for (const Drawn& d : face_)
            if (Graphic* g = d.graphic.get()) g->set_enabled(false);
    }

    // The shell catches taps and draws again, unless `other` (another live copy) still holds
    // the button.
    void give_back(const ShellButtonCover* other) {
        Image* image = image_.get();
        image_.reset();
        std::vector<Drawn> face = std::move(face_);
        face_.clear();
        if (!image || other) return;
        image->raycast_target = raycast_;
        for (const Drawn& d : face)
            if (Graphic* g = d.graphic.get()) g->set_enabled(d.enabled);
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
    struct Drawn {
        Ref<Graphic> graphic;
        bool enabled = true;
    };

    Ref<Image> image_;
    bool raycast_ = true;
    std::vector<Drawn> face_;
};

}  // namespace wz::game
