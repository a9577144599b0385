// A text label: UTF-8 text in a font by key, sized, coloured, aligned, wrapped or shrunk to fit.
#pragma once

#include <array>
#include <string>

#include "platform/reflect/type_registry.h"
#include "platform/render/renderer.h"
#include "platform/scene/graphic.h"
#include "platform/ui/named_enum.h"

namespace wz {

template <>
struct EnumNames<TextAlign> {
    static constexpr std::array<std::pair<TextAlign, const char*>, 9> names{{
        {TextAlign::UpperLeft, "upper_left"},
        {TextAlign::UpperCenter, "upper_center"},
        {TextAlign::UpperRight, "upper_right"},
        {TextAlign::MiddleLeft, "middle_left"},
        {TextAlign::MiddleCenter, "middle_center"},
        {TextAlign::MiddleRight, "middle_right"},
        {TextAlign::LowerLeft, "lower_left"},
        {TextAlign::LowerCenter, "lower_center"},
        {TextAlign::LowerRight, "lower_right"},
    }};
};

// A label's defaults: dark grey, as a fresh label is before a layout styles it.
constexpr Color kDefaultTextColor = Color::rgba8(50, 50, 50);
constexpr float kDefaultFontSize = 32;
constexpr float kDefaultBestFitMin = 10;
constexpr float kDefaultBestFitMax = 40;

// Text in logical order; the backend shapes it, orders right-to-left scripts and wraps it
// inside the element's rect. Lines that do not fit the rect's height still show (overflow).
class Text : public ComponentOf<Text, Graphic> {
public:
    Text() { color = kDefaultTextColor; }

    std::string text;
    // "sans", "sans-bold", or a game font key ("arial", "thai", "arabic-mirror").
    std::string font = "sans";
    float font_size = kDefaultFontSize;
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;
    // Shrinks from best_fit_max towards best_fit_min until the text fits the rect;
    // font_size is not used while it is on.
    bool best_fit = false;
    float best_fit_min = kDefaultBestFitMin;
    float best_fit_max = kDefaultBestFitMax;
    float line_spacing = 1;
    // BCP 47 language of the text, which picks the Japanese, Korean or Chinese forms of
    // shared ideographs; empty for the default (simplified Chinese forms).
    std::string language;

    void set_text(std::string value) { text = std::move(value); }
    // Shows a number, as a slider's value-changed event hands it over: a whole value without a
    // decimal point ("27"), any other to at most two decimals without trailing zeros ("0.5").
    void set_number(float value);

    void draw(Renderer& renderer) const override;

    // What draw() hands the renderer.
    TextDraw draw_command() const;
    // The laid-out text's size in the element's units, after wrapping and best fit.
    Vec2 preferred_size(Renderer& renderer) const { return renderer.measure_text(draw_command()); }
};

// Adds Text (on Graphic, which must be registered already); calling it again does nothing.
void register_text_type(TypeRegistry& registry);

}  // namespace wz
