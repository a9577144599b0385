// The drawing interface every front end implements: images, text labels, clips and screenshots.
#pragma once

#include <string>

#include "platform/base/math.h"

namespace wz {

// How an image is partly drawn, as progress bars, timers and reveals use it.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Values of `ImageDraw::fill_origin`, by fill method: where the filled part starts.
constexpr int kFillOriginLeft = 0;  // Horizontal
constexpr int kFillOriginRight = 1;
constexpr int kFillOriginBottom = 0;  // Vertical
constexpr int kFillOriginTop = 1;
constexpr int kRadialOriginBottom = 0;  // Radial360: the edge whose middle the sweep starts at
constexpr int kRadialOriginRight = 1;
constexpr int kRadialOriginTop = 2;
constexpr int kRadialOriginLeft = 3;

// One image element. Coordinates are the element's local space (y up); `world` maps them to
// screen pixels and may rotate, scale or mirror.
struct ImageDraw {
    std::string sprite;  // name in the sprite table; empty draws a solid colour
    Affine world;
    Rect local_rect;
    Vec2 pivot{0.5f, 0.5f};  // where a preserve-aspect picture sits inside a wider rect
    Color color;             // tint, with opacity
    FillMethod fill_method = FillMethod::None;
    int fill_origin = 0;
    float fill_amount = 1;  // 0..1
    bool fill_clockwise = true;
    bool preserve_aspect = false;
    bool sliced = false;  // nine-slice with the borders the sprite table gives
    bool operator==(const ImageDraw&) const = default;
};

// Nine-way text alignment inside the label's rect.
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

inline int horizontal_part(TextAlign a) {
    return int(a) % 3;
}  // 0 left, 1 center, 2 right
inline int vertical_part(TextAlign a) {
    return int(a) / 3;
}  // 0 upper, 1 middle, 2 lower

// One text label. Text is UTF-8 in logical order; the backend shapes, orders and wraps it.
struct TextDraw {
    std::string text;
    // "sans", "sans-bold", or one of the game's font keys: "arial", "thai", "arabic-mirror".
    std::string font = "sans";
    float font_size = 32;  // pixels per em
    Color color;
    TextAlign alignment = TextAlign::UpperLeft;
    Rect local_rect;
    Affine world;
    bool wrap = true;
    bool best_fit = false;  // shrink from best_fit_max towards best_fit_min until the text fits
    float best_fit_min = 10;
    float best_fit_max = 40;
    float line_spacing = 1;
    // BCP 47 hint choosing between the Japanese, Korean and Chinese forms of shared ideographs.
    std::string language;
    bool operator==(const TextDraw&) const = default;
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    // The logical screen the drawing coordinates refer to (750 x 1334 unless configured).
    virtual Vec2 logical_size() const = 0;

    virtual void begin_frame(Color clear) = 0;
    // Finishes the frame and shows it where there is something to show it on.
    virtual void end_frame() = 0;
    void present() { end_frame(); }

    virtual void draw_image(const ImageDraw& image) = 0;
    virtual void draw_text(const TextDraw& text) = 0;
    // Size of the laid-out text block in local units, after wrapping and best fit.
    virtual Vec2 measure_text(const TextDraw& text) = 0;
    // The font size best fit settles on (the label's own size when best fit is off).
    virtual float fitted_font_size(const TextDraw& text) = 0;

    // Rectangular clip in screen space; nested clips intersect.
    virtual void push_clip(Rect screen_rect) = 0;
    virtual void pop_clip() = 0;

    // Writes exactly the logical screen of the last finished frame as a PNG.
    virtual bool save_png(const std::string& path) = 0;

    // The sprite's own size in pixels, for "set native size"; zero for an unknown sprite.
    virtual Vec2 sprite_native_size(const std::string& name) = 0;
    // Whether the sprite table knows the name (without loading the picture), for layout checks.
    virtual bool has_sprite(const std::string& name) = 0;
};

}  // namespace wz
