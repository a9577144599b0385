// Which sprite draws hold their size: a picture drawn at the same size frame after frame is worth
// rasterising at exactly that size, so the software renderer blits it pixel for pixel instead of
// scaling it through a scratch surface; one under a scale tween would want a new raster every
// frame, and takes the nearest of a few fixed sizes while it moves.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace wz {

class SpriteSizes {
  public:
    // A sprite that has drawn no size it had not drawn before for this many frames has come to
    // rest (half a second at the game's rate).
    static constexpr uint64_t kRestFrames = 30;
    // Sizes remembered per sprite: a picture shown at a handful of sizes on one screen keeps
    // each of them.
    static constexpr size_t kSizesKept = 8;

    // The renderer starts a frame.
    void next_frame() { ++frame_; }

    // Whether the sprite `name`, drawn at width x height pixels in this frame, may have a raster
    // of exactly that size. Every size of the frame a sprite first shows in is at rest (a screen
    // opens with its pictures in place); after that, a size is at rest once the sprite has shown
    // no new size for kRestFrames frames.
    bool at_rest(const std::string& name, int width, int height);

  private:
    struct Size {
        int width = 0, height = 0;
        uint64_t last_frame = 0;
        bool at_rest = false;
    };
    struct Sprite {
        uint64_t first_frame = 0;
        uint64_t last_new_size = 0;  // the frame it last showed a size it had not shown before
        std::vector<Size> sizes;
    };

    std::unordered_map<std::string, Sprite> sprites_;
    uint64_t frame_ = 0;
};

}  // namespace wz
