// Text shaping without a screen: UTF-8 in, wrapped lines of font runs in visual order out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/sdl/font_catalog.h"
#include "platform/base/math.h"
#include "platform/render/renderer.h"

namespace wz {

struct ShapedGlyph {
    uint32_t id = 0;       // glyph index in the run's face
    uint32_t cluster = 0;  // index of the first character (in the run's text) it came from
    float x_advance = 0;   // pixels
    float x_offset = 0, y_offset = 0;
};

// A stretch of one line in one face and one direction.
struct TextRun {
    // The run's characters in logical order, as they go to the font. A right-to-left run is
    // shaped right-to-left, so its glyphs come out left to right on the screen.
    std::string text;
    std::string script;  // ISO 15924 tag the run is shaped with ("Latn", "Arab", "Deva", ...)
    bool rtl = false;
    const FontFace* face = nullptr;
    float x = 0;  // pen position of the run's left edge, from the line's left edge
    float width = 0;
    std::vector<ShapedGlyph> glyphs;  // visual order, left to right
};

struct TextLine {
    std::vector<TextRun> runs;  // visual order, left to right
    float width = 0;
    float x = 0;         // left edge in the label's local space (after alignment)
    float baseline = 0;  // y in the label's local space
};

struct TextLayout {
    float font_size = 0;  // after best fit
    float ascent = 0;     // pixels above the baseline, of the label's own font
    float descent = 0;    // pixels below it (positive)
    float line_pitch = 0;
    bool rtl_paragraph = false;  // the first paragraph's base direction
    // Some text does not fit: wider than the rect without a place to break, or taller.
    bool overflows = false;
    Vec2 size;  // the block: widest line by all lines' height
    std::vector<TextLine> lines;
};

// What shaping depends on; the rect only matters through its width (wrapping) and height (fit).
struct TextStyle {
    std::string font = "sans";
    float font_size = 32;
    bool wrap = true;
    float line_spacing = 1;
    std::string language;
};

class TextShaper {
  public:
    explicit TextShaper(FontCatalog& fonts) : fonts_(fonts) {}

    // Lines at one size, wrapped at `max_width` when `style.wrap`, laid out from a top-left
    // origin (x = 0 at the left, first baseline at -ascent).
    TextLayout shape(std::string_view utf8, const TextStyle& style, float max_width);

    // The label as drawn: best fit, then lines aligned inside `text.local_rect`.
    TextLayout layout(const TextDraw& text);

    // Shapes one run on its own, for tests and for measuring.
    std::vector<ShapedGlyph> shape_run(std::string_view utf8, const FontFace& face,
                                       std::string_view script, bool rtl, float font_size);

    FontCatalog& fonts() { return fonts_; }

  private:
    FontCatalog& fonts_;
};

}  // namespace wz
