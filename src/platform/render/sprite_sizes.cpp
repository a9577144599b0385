/*
 * Decides per sprite name whether a drawn size has settled, by remembering recent sizes and the
 * frame on which a new one last appeared.
 */
#include "platform/render/sprite_sizes.h"

#include <algorithm>

namespace wz {

bool SpriteSizes::at_rest(const std::string& name, int width, int height) {
    auto [it, first_seen] = sprites_.try_emplace(name);
    Sprite& sprite = it->second;
    if (first_seen) sprite.first_frame = sprite.last_new_size = frame_;
    auto size = std::find_if(sprite.sizes.begin(), sprite.sizes.end(), [&](const Size& s) {
        return s.width == width && s.height == height;
    });
    if (size == sprite.sizes.end()) {
        if (sprite.sizes.size() >= kSizesKept) {
            // The size least recently drawn makes room.
            sprite.sizes.erase(std::min_element(
                sprite.sizes.begin(), sprite.sizes.end(),
                [](const Size& a, const Size& b) { return a.last_frame < b.last_frame; }));
        }
        // A size dropped above counts as new if it returns, and restarts the wait. With a new size
        // last seen in frame 100, one drawn in frame 130 comes to rest; sizes already at rest stay
        // so.
        sprite.sizes.push_back({width, height, frame_, frame_ == sprite.first_frame});
        size = sprite.sizes.end() - 1;
        if (frame_ != sprite.first_frame) sprite.last_new_size = frame_;
    }
    size->last_frame = frame_;
    if (!size->at_rest && frame_ - sprite.last_new_size >= kRestFrames)
        size->at_rest = true;
    return size->at_rest;
}

}  // namespace wz
