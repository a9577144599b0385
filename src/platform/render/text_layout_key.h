// The cache key a back end files a text layout under.
#pragma once

#include <string>

#include "platform/render/renderer.h"

namespace wz {

// Everything a label's layout depends on (font, size, fitting, wrap, alignment, rect, language,
// text), as raw bytes: labels are measured and drawn every frame, and formatting their numbers
// as text cost more than the rest of a resting frame together. Colour and world map are left
// out, so a label that only moves or fades keeps its layout.
std::string text_layout_key(const TextDraw& t);

}  // namespace wz
