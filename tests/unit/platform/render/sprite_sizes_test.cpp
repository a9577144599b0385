// Which sprite sizes get a raster of their own: those a sprite holds, not those it passes through.
#include "platform/render/sprite_sizes.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

// Runs `frames` frames, each drawing the sprite once at the size `size(frame)` gives, and says
// whether the last one was at rest.
template <class Size>
bool after_frames(SpriteSizes& sizes, int frames, Size size) {
    bool at_rest = false;
    for (int f = 0; f < frames; ++f) {
        sizes.next_frame();
        auto [w, h] = size(f);
        at_rest = sizes.at_rest("pic", w, h);
    }
    return at_rest;
}

TEST(SpriteSizes, EverySizeOfASpritesFirstFrameIsAtRestAndStaysSo) {
    SpriteSizes sizes;
    sizes.next_frame();
    EXPECT_TRUE(sizes.at_rest("pic", 100, 50));
    EXPECT_TRUE(sizes.at_rest("pic", 40, 20));  // the same picture twice on one screen
    EXPECT_TRUE(sizes.at_rest("other", 10, 10));
    for (int f = 0; f < 5; ++f) {
        sizes.next_frame();
        EXPECT_TRUE(sizes.at_rest("pic", 100, 50));
        EXPECT_TRUE(sizes.at_rest("pic", 40, 20));
    }
}

TEST(SpriteSizes, ASizeThatMovesIsNotAtRestUntilItHasHeldForTheRestFrames) {
    SpriteSizes sizes;
    const int rest = int(SpriteSizes::kRestFrames);
    // Shown at 100 x 100, then scaled up a pixel a frame for 20 frames, then held at 120.
    auto tween = [](int f) {
        const int side = 100 + std::min(f, 20);
        return std::pair{side, side};
    };
    EXPECT_TRUE(after_frames(sizes, 1, tween));
    SpriteSizes moving;
    EXPECT_FALSE(after_frames(moving, 2, tween)) << "the first step of the tween";
    SpriteSizes held_short;
    EXPECT_FALSE(after_frames(held_short, 20 + rest, tween)) << "one frame short of rest";
    SpriteSizes held;
    EXPECT_TRUE(after_frames(held, 20 + rest + 1, tween)) << "held for the rest frames";
}

TEST(SpriteSizes, ASpriteThatKeepsMovingNeverComesToRest) {
    SpriteSizes sizes;
    // A pulse between two sizes shows no new size once both are known: it rests.
    auto pulse = [](int f) { return f % 2 ? std::pair{60, 60} : std::pair{64, 64}; };
    EXPECT_TRUE(after_frames(sizes, 2 + int(SpriteSizes::kRestFrames), pulse));
    // A slow growth shows a new size every frame.
    SpriteSizes growing;
    auto grow = [](int f) { return std::pair{10 + f, 10 + f}; };
    EXPECT_FALSE(after_frames(growing, 200, grow));
}

}  // namespace
}  // namespace wz
