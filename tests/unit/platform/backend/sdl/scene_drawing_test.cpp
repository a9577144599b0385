// The draw pass on the real backend: masks clip pixels, groups fade them, turned labels read.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/backend/sdl/sdl_offscreen.h"
#include "platform/engine.h"
#include "platform/register_types.h"
#include "platform/render/scene_drawer.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_types.h"

namespace wz {
namespace {

// Draws small scenes with the SDL renderer into an offscreen target of 750 by 1334 and checks
// single pixels. A test places images with box(), calls draw() once and then reads colours through
// at(), which depends on the surface draw() stored. This paper colour is the background, and its
// channels differ from the boxes', so one channel is enough to tell them apart.
constexpr Color kPaper = Color::rgba8(0xFF, 0xF6, 0xE5);

class SceneDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        register_platform_types();
        register_widget_types(TypeRegistry::instance());
        register_image_type(TypeRegistry::instance());
        register_text_type(TypeRegistry::instance());
        // A fatal failure here keeps the test body from running without a working target.
        ASSERT_TRUE(screen.ok());
    }
    void TearDown() override {
        if (shot) SDL_FreeSurface(shot);
    }

    Image* box(const char* name, Vec2 centre, Vec2 size, Color c, GameObject* parent = nullptr) {
        GameObject* o = scene.create(name, parent);
        o->rect().set_size(size);
        o->rect().set_world_position(centre);
        Image* i = o->add_component<Image>();
        i->color = c;
        return i;
    }
    void draw() {
        SdlRenderer& r = screen.renderer();
        r.begin_frame(kPaper);
        draw_scene(scene, r);
        r.end_frame();
        // The caller owns this surface. TearDown frees the one held in shot, so draw() is meant to
        // run once per test.
        shot = r.read_pixels();
        ASSERT_NE(shot, nullptr);
    }
    SDL_Color at(int x, int y) const {
        // Scene y grows upwards but rows are stored from the top, so y = 0 is row 1333. The pitch
        // is in bytes and is divided by four, which requires 32-bit pixels.
        Uint32 p = static_cast<const Uint32*>(shot->pixels)[(1334 - 1 - y) * shot->pitch / 4 + x];
        SDL_Color c{};
        SDL_GetRGB(p, shot->format, &c.r, &c.g, &c.b);
        return c;
    }

    Engine engine;
    Scene& scene = engine.scene();
    SdlOffscreen screen{750, 1334};
    SDL_Surface* shot = nullptr;
};

// The mask spans x 275 to 475 and y 567 to 767, while the child reaches from 75 to 675 in x. The
// frame itself is transparent, so red can only come from the child.
TEST_F(SceneDrawingTest, MaskClipsAnOversizedChildToItsRect) {
    Image* frame = box("frame", {375, 667}, {200, 200}, Color{0, 0, 0, 0});
    frame->game_object()->add_component<RectMask>();
    box("spill", {375, 667}, {600, 600}, Color{1, 0, 0, 1}, frame->game_object());
    draw();
    EXPECT_EQ(at(375, 667).r, 255);
    EXPECT_EQ(at(470, 760).g, 0);     // inside, near the mask's corner
    EXPECT_EQ(at(490, 667).g, 0xF6);  // outside the mask: paper
    EXPECT_EQ(at(375, 790).g, 0xF6);
}

TEST_F(SceneDrawingTest, CanvasGroupFadesOverThePaper) {
    Image* faded = box("faded", {200, 200}, {100, 100}, Color{0, 0, 1, 1});
    faded->game_object()->add_component<CanvasGroup>()->alpha = 0.5f;
    draw();
    SDL_Color c = at(200, 200);
    // Half of the box's blue and half of the paper's 229 give 242; the margin of 4 allows for
    // blending in 8 bits.
    EXPECT_NEAR(c.b, (255 + 0xE5) / 2, 4);
    EXPECT_NEAR(c.r, 255 / 2, 4);
}

TEST_F(SceneDrawingTest, ImageTurnedAboutYShowsMirrored) {
    // A fill from the left edge, seen through a turn about y, fills from the right.
    Image* bar = box("bar", {375, 400}, {300, 60}, Color{0, 0.5f, 0, 1});
    bar->fill_method = FillMethod::Horizontal;
    // The bar spans x 225 to 525, so 0.3 of it is 90 pixels: 225 to 315 unturned, and 435 to 525
    // once mirrored.
    bar->fill_amount = 0.3f;
    bar->game_object()->rect().set_local_euler({0, 180, 0});
    draw();
    EXPECT_EQ(at(515, 400).r, 0);    // near the right end: filled
    EXPECT_EQ(at(235, 400).r, 255);  // near the left end: paper
}

}  // namespace
}  // namespace wz
