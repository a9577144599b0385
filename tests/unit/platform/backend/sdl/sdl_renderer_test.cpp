// The SDL backend on an offscreen software surface: pixels land where the transforms, fills,
// clips and sprites say, and screenshots have the logical size.
#include "platform/backend/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "platform/backend/sdl/sdl_offscreen.h"
#include "platform/base/log.h"

namespace wz {
namespace {

constexpr int kWidth = 750;
constexpr int kHeight = 1334;
constexpr Color kPaper = Color::rgba8(0xFF, 0xF6, 0xE5);
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kInk = Color::rgba8(0x1D, 0x35, 0x57);

struct Rgb {
    int r, g, b;
};

Affine rotation(float degrees, Vec2 at, Vec2 scale = {1, 1}) {
    float rad = degrees * kDegToRad, c = std::cos(rad), s = std::sin(rad);
    return {c * scale.x, s * scale.x, -s * scale.y, c * scale.y, at.x, at.y};
}

class SdlRendererTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }

    void SetUp() override {
        screen_ = std::make_unique<SdlOffscreen>(kWidth, kHeight);
        ASSERT_TRUE(screen_->ok());
        Log::clear_recent();
        r().begin_frame(kPaper);
    }
    void TearDown() override {
        if (shot_) SDL_FreeSurface(shot_);
    }

    SdlRenderer& r() { return screen_->renderer(); }

    // Finishes the frame and keeps what it drew for pixel checks.
    void finish() {
        r().end_frame();
        if (shot_) SDL_FreeSurface(shot_);
        shot_ = r().read_pixels();
        ASSERT_NE(shot_, nullptr);
    }

    // A pixel at screen coordinates (y up from the bottom).
    Rgb at(int x, int y) const {
        const Uint32* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(shot_->pixels) + (kHeight - 1 - y) * shot_->pitch);
        Uint8 cr, cg, cb;
        SDL_GetRGB(row[x], shot_->format, &cr, &cg, &cb);
        return {cr, cg, cb};
    }
    bool is(int x, int y, Color c, int tolerance = 8) const {
        Rgb p = at(x, y);
        auto close = [&](int got, float want) {
            return std::abs(got - int(std::lround(want * 255))) <= tolerance;
        };
        return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
    }
    // Pixels in a screen rect that differ from the paper.
    int inked(Rect area) const {
        int n = 0;
        for (int y = int(area.y); y < int(area.y + area.h); ++y)
            for (int x = int(area.x); x < int(area.x + area.w); ++x) n += !is(x, y, kPaper, 24);
        return n;
    }

    std::unique_ptr<SdlOffscreen> screen_;
    SDL_Surface* shot_ = nullptr;
};

TEST_F(SdlRendererTest, RotatedAndMirroredRectCoversTheTurnedArea) {
    ImageDraw d;
    d.local_rect = {0, 0, 200, 60};
    d.color = kRed;
    // Turned a quarter and mirrored: local +x runs down the screen, local +y runs left.
    d.world = rotation(90, {400, 700}, {-1, 1});
    r().draw_image(d);
    finish();
    EXPECT_TRUE(is(370, 600, kRed));  // 30 left of the origin, 100 below
    EXPECT_TRUE(is(345, 510, kRed));
    EXPECT_TRUE(is(395, 695, kRed));
    EXPECT_TRUE(is(430, 600, kPaper));  // right of the origin: the unmirrored side
    EXPECT_TRUE(is(370, 720, kPaper));  // above the origin
    EXPECT_TRUE(is(370, 480, kPaper));  // past the far end
    EXPECT_TRUE(is(330, 600, kPaper));  // past the width
}

struct FillCase {
    FillMethod method;
    int origin;
    Vec2 filled_point;  // in the rect's local space, centred on (0, 0)
    Vec2 empty_point;
};

class SdlFill : public SdlRendererTest, public testing::WithParamInterface<FillCase> {};

TEST_P(SdlFill, HalfFillCoversAboutHalf) {
    const FillCase& c = GetParam();
    const Vec2 centre{375, 667};
    ImageDraw d;
    d.local_rect = {-100, -100, 200, 200};
    d.world = Affine::translate(centre);
    d.color = kRed;
    d.fill_method = c.method;
    d.fill_origin = c.origin;
    d.fill_amount = 0.5f;
    r().draw_image(d);
    finish();
    int red = 0;
    for (int y = -100; y < 100; y += 4)
        for (int x = -100; x < 100; x += 4) red += is(int(centre.x) + x, int(centre.y) + y, kRed);
    EXPECT_NEAR(red / 2500.0, 0.5, 0.05);
    Vec2 f = centre + c.filled_point, e = centre + c.empty_point;
    EXPECT_TRUE(is(int(f.x), int(f.y), kRed));
    EXPECT_TRUE(is(int(e.x), int(e.y), kPaper));
}

INSTANTIATE_TEST_SUITE_P(
    SdlRenderer, SdlFill,
    testing::Values(FillCase{FillMethod::Horizontal, kFillOriginLeft, {-60, 0}, {60, 0}},
                    FillCase{FillMethod::Vertical, kFillOriginTop, {0, 60}, {0, -60}},
                    // Clockwise from the bottom, half a turn covers the left half.
                    FillCase{FillMethod::Radial360, kRadialOriginBottom, {-60, 30}, {60, 30}}));

TEST_F(SdlRendererTest, UnknownSpriteDrawsAPlaceholderAndLogsOnce) {
    ImageDraw d;
    d.sprite = "no-such-sprite";
    d.local_rect = {100, 100, 200, 200};
    r().draw_image(d);
    r().draw_image(d);
    finish();
    EXPECT_TRUE(is(101, 200, Color{1, 0, 1, 1}));  // the outline
    EXPECT_TRUE(is(200, 200, kPaper));             // an outline, not a box
    int lines = 0;
    for (const std::string& l : Log::recent())
        lines += l.find("'no-such-sprite'") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(SdlRendererTest, TwemojiSpriteDrawsAtItsRect) {
    ImageDraw d;
    d.sprite = "elephant";
    d.local_rect = {-100, -100, 200, 200};
    d.world = Affine::translate({375, 667});
    r().draw_image(d);
    finish();
    EXPECT_GT(inked({275, 567, 200, 200}), 200 * 200 / 3);
    EXPECT_EQ(inked({0, 0, 270, 1334}), 0);
    EXPECT_EQ(r().sprite_native_size("elephant"), (Vec2{160, 160}));
    EXPECT_EQ(r().sprite_native_size("no-such-sprite"), (Vec2{}));
    EXPECT_TRUE(r().has_sprite("elephant"));
    EXPECT_FALSE(r().has_sprite("no-such-sprite"));
}

TEST_F(SdlRendererTest, SvgRasterisesNearTheDrawnSize) {
    EXPECT_EQ(SdlSpriteCache::size_bucket(200), SdlSpriteCache::size_bucket(199));
    EXPECT_GE(SdlSpriteCache::size_bucket(200), 200);
    EXPECT_LT(SdlSpriteCache::size_bucket(200), 240);
    EXPECT_GT(SdlSpriteCache::size_bucket(260), SdlSpriteCache::size_bucket(200));
}

TEST_F(SdlRendererTest, NineSliceKeepsRoundCornersOnAWideRect) {
    ImageDraw d;
    d.sprite = "ui/rounded";
    d.sliced = true;
    d.color = kRed;
    d.local_rect = {100, 600, 500, 120};
    r().draw_image(d);
    finish();
    EXPECT_TRUE(is(101, 601, kPaper));  // the rounded corner stays open
    EXPECT_TRUE(is(350, 602, kRed));    // the straight edge is filled to the rim
    EXPECT_TRUE(is(102, 660, kRed));
    EXPECT_TRUE(is(350, 660, kRed));
}

// A panel scaling in draws its nine-slice at fractional sizes: the pieces still meet, with no
// hairline of the paper showing between them, at any scale along the way.
TEST_F(SdlRendererTest, NineSlicePiecesMeetWithoutSeamsWhenScaled) {
    for (float scale : {0.85f, 0.9137f, 0.97f, 1.031f}) {
        r().begin_frame(kPaper);
        ImageDraw d;
        d.sprite = "ui/rounded";
        d.sliced = true;
        d.color = kRed;
        d.local_rect = {-250, -200, 500, 400};
        d.world = Affine{scale, 0, 0, scale, 375.3f, 667.6f};
        r().draw_image(d);
        finish();
        const int left = int(std::ceil(375.3f - 230 * scale)), right = int(375.3f + 230 * scale);
        const int low = int(std::ceil(667.6f - 180 * scale)), high = int(667.6f + 180 * scale);
        int gaps = 0;
        for (int x = left; x <= right; ++x) gaps += !is(x, 667, kRed);
        for (int y = low; y <= high; ++y) gaps += !is(375, y, kRed);
        EXPECT_EQ(gaps, 0) << "at scale " << scale;
    }
}

TEST_F(SdlRendererTest, ClipsIntersectAndAnEmptyClipHidesEverything) {
    ImageDraw full;
    full.local_rect = {0, 0, float(kWidth), float(kHeight)};
    full.color = kRed;
    r().push_clip({0, 0, 300, 1334});
    r().push_clip({100, 0, 400, 500});
    r().draw_image(full);
    r().pop_clip();
    r().push_clip({600, 0, 0, 100});  // empty
    r().draw_image(full);
    r().pop_clip();
    r().pop_clip();
    finish();
    EXPECT_TRUE(is(150, 250, kRed));
    EXPECT_TRUE(is(50, 250, kPaper));
    EXPECT_TRUE(is(350, 250, kPaper));
    EXPECT_TRUE(is(150, 700, kPaper));
    EXPECT_TRUE(is(650, 50, kPaper));
}

TEST_F(SdlRendererTest, SavePngWritesTheLogicalScreen) {
    finish();
    // A name of this process's own: suites of other builds may run beside this one.
    std::string path = (std::filesystem::temp_directory_path() /
                        ("wz_render_test_shot_" + std::to_string(getpid()) + ".png"))
                           .string();
    ASSERT_TRUE(r().save_png(path));
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, kWidth);
    EXPECT_EQ(png->h, kHeight);
    SDL_FreeSurface(png);
    std::filesystem::remove(path);
}

TEST_F(SdlRendererTest, TextDrawsInkInsideItsRect) {
    TextDraw t;
    t.text = "Wake the owl!";
    t.font = "sans-bold";
    t.font_size = 48;
    t.color = kInk;
    t.alignment = TextAlign::MiddleCenter;
    t.local_rect = {-300, -40, 600, 80};
    t.world = Affine::translate({375, 667});
    r().draw_text(t);
    finish();
    EXPECT_GT(inked({75, 627, 600, 80}), 500);
    EXPECT_EQ(inked({0, 0, 750, 600}), 0);
    EXPECT_EQ(inked({0, 720, 750, 600}), 0);
    Vec2 size = r().measure_text(t);
    EXPECT_GT(size.x, 200);
    EXPECT_LT(size.x, 600);
}

// Each colour a label is drawn in has a picture of its own: a colour that comes back after a
// tween has passed through many others, or two labels with the same words in two colours, must
// still show their own colour and never one a cached picture was made in.
TEST_F(SdlRendererTest, TextShowsTheColourOfEachDrawThroughATweenAndBack) {
    auto label = [](Color c, float y) {
        TextDraw t;
        t.text = "Wake the owl!";
        t.font = "sans-bold";
        t.font_size = 48;
        t.color = c;
        t.alignment = TextAlign::MiddleCenter;
        t.local_rect = {-300, -40, 600, 80};
        t.world = Affine::translate({375, y});
        return t;
    };
    // The pixel of the band furthest from the paper: a stroke's fully covered middle.
    auto strongest_ink = [&](float y) {
        Rgb best{};
        int best_distance = -1;
        for (int py = int(y) - 40; py < int(y) + 40; ++py) {
            for (int x = 75; x < 675; ++x) {
                Rgb p = at(x, py);
                int d = std::abs(p.r - 0xFF) + std::abs(p.g - 0xF6) + std::abs(p.b - 0xE5);
                if (d > best_distance) {
                    best_distance = d;
                    best = p;
                }
            }
        }
        return best;
    };
    auto shows = [&](Rgb p, Color c) {
        return std::abs(p.r - int(std::lround(c.r * 255))) <= 8 &&
               std::abs(p.g - int(std::lround(c.g * 255))) <= 8 &&
               std::abs(p.b - int(std::lround(c.b * 255))) <= 8;
    };
    constexpr Color kBlue{0, 0, 1, 1};
    for (int step = 0; step <= 12; ++step) {
        float k = step / 12.f;
        r().begin_frame(kPaper);
        r().draw_text(label(Color{1 - k, 0, k, 1}, 900));
        r().draw_text(label(kRed, 400));
        finish();
        SCOPED_TRACE(step);
        EXPECT_TRUE(shows(strongest_ink(400), kRed));
    }
    EXPECT_TRUE(shows(strongest_ink(900), kBlue));
    r().begin_frame(kPaper);
    r().draw_text(label(kRed, 900));
    r().draw_text(label(kBlue, 400));
    finish();
    EXPECT_TRUE(shows(strongest_ink(900), kRed));
    EXPECT_TRUE(shows(strongest_ink(400), kBlue));
}

// Draws an Arabic label centred on the screen, mirrored or not, and returns its ink in blocks of
// a few pixels: coarse enough to ignore the texel the software sampler may land on, fine enough
// to tell writing from mirror writing.
class MirrorText : public SdlRendererTest {
protected:
    static constexpr int kBlock = 4;
    static constexpr int kLeft = 75, kBottom = 627, kW = 600, kH = 80;

    std::vector<float> ink_blocks(const std::string& font, bool mirrored) {
        r().begin_frame(kPaper);
        TextDraw t;
        t.text = "مرآة سحرية";
        t.font = font;
        t.font_size = 48;
        t.color = kInk;
        t.alignment = TextAlign::MiddleCenter;
        t.local_rect = {-300, -40, 600, 80};
        t.world = mirrored ? Affine{-1, 0, 0, 1, 375, 667} : Affine::translate({375, 667});
        r().draw_text(t);
        finish();
        std::vector<float> blocks((kW / kBlock) * (kH / kBlock), 0);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                Rgb p = at(kLeft + x, kBottom + y);
                float ink = 1 - p.r / 255.f;
                blocks[(y / kBlock) * (kW / kBlock) + x / kBlock] += ink;
            }
        }
        return blocks;
    }
    static double difference(const std::vector<float>& a, const std::vector<float>& b) {
        double differ = 0, ink = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            differ += std::fabs(a[i] - b[i]);
            ink += a[i] + b[i];
        }
        return ink > 0 ? differ / ink : 0;
    }
};

TEST_F(MirrorText, MirrorFontReadsRightThroughTheMirrorOthersShowMirrorWriting) {
    double mirror_font =
        difference(ink_blocks("arabic-mirror", false), ink_blocks("arabic-mirror", true));
    double plain_font = difference(ink_blocks("sans", false), ink_blocks("sans", true));
    // Through the mirror the picture matches the plain one up to a pixel of sampling (about
    // 0.17 here); mirror writing differs by more than half.
    EXPECT_LT(mirror_font, 0.3);
    EXPECT_GT(plain_font, 0.45);
}

TEST_F(SdlRendererTest, LetterboxedRendererReadsBackTheLogicalScreen) {
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(window, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(window);
    ASSERT_NE(sdl, nullptr);
    {
        SdlRenderer::Options o;
        o.logical_width = 100;
        o.logical_height = 200;
        o.letterbox = true;
        SdlRenderer lr(sdl, o);
        lr.begin_frame(kRed);
        lr.end_frame();
        SDL_Surface* logical = lr.read_pixels();
        ASSERT_NE(logical, nullptr);
        EXPECT_EQ(logical->w, 100);
        EXPECT_EQ(logical->h, 200);
        SDL_FreeSurface(logical);
    }
    // Shown 1.5x and centred: red in the middle, bars at the sides.
    auto pixel = [&](int x, int y) {
        Uint32 p = static_cast<Uint32*>(window->pixels)[y * window->pitch / 4 + x];
        Uint8 cr, cg, cb;
        SDL_GetRGB(p, window->format, &cr, &cg, &cb);
        return Rgb{cr, cg, cb};
    };
    EXPECT_GT(pixel(200, 150).r, 240);
    EXPECT_LT(pixel(20, 150).r, 10);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(window);
}

}  // namespace
}  // namespace wz
