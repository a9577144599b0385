// Text for the page: the engine's own line breaking and fitting over widths the browser
// measures, so a label wraps where the desktop wraps it; the browser then shapes, orders and
// draws each line with the Noto faces served beside the page.
#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/renderer.h"

namespace wz {

// How the page's JavaScript names a label's face: weight, the writing system it leads with,
// and which CJK forms the language wants.
struct WebFont {
    bool bold = false;
    std::string slot = "latin";  // "latin", "arabic", "thai"
    std::string cjk = "sc";      // "jp", "kr", "sc", "tc"
    bool reads_through_mirror = false;
};

WebFont web_font_for(const std::string& key, const std::string& language);

struct WebTextLine {
    std::string text;  // UTF-8, logical order, trailing spaces left off
    bool rtl = false;  // the paragraph's direction
    float x = 0;       // left edge in the label's local space, after alignment
    float baseline = 0;
    float width = 0;
};

struct WebTextLayout {
    float font_size = 0;
    bool overflows = false;
    Vec2 size;
    std::vector<WebTextLine> lines;
};

// Lays out the label as drawn: best fit, then lines aligned inside its rect.
WebTextLayout layout_web_text(const TextDraw& text);

}  // namespace wz
