// Where a line of text may end, by the rules of each script, and the greedy fitting of a
// paragraph into lines of a width. Knows code points and advances only, no fonts or screen, so
// every front end breaks the same text into the same lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace wz {

// What may happen before a character.
enum class LineBreak : uint8_t {
    Never,     // inside a word: only a word wider than the line is cut here, and that overflows
    Fallback,  // inside a Japanese phrase: used only when the phrase alone is wider than the line
    Allowed,   // between words, after a space, a hyphen or a particle
};

// Break opportunities before each code point of one paragraph (a stretch without hard line
// breaks): Thai by dictionary, Japanese by phrase with the kinsoku rules, Chinese between
// characters, Korean and every other script at spaces and hyphens. `language` is a BCP 47 tag
// ("ja", "th", "zh-Hant", ...) or empty; kana in the text makes it Japanese in any case.
std::vector<LineBreak> find_line_breaks(std::span<const uint32_t> cps, std::string_view language);

// Spaces a line wraps at: they end the line before and hang past its edge.
bool is_line_space(uint32_t cp);

struct LineSpan {
    size_t begin = 0, end = 0;  // code points [begin, end), trailing spaces included
};

// The longest run of words that fits each line, phrases cut only where they are wider than the
// line and words only where they are wider still (which sets `overflows`, as does a last line
// wider than `max_width`). A last line of one short word, or of one word alone after a space,
// takes the last words of the line before where they fit beside it. `advances` holds each code point's width in the same unit as
// `max_width`. Without `wrap` the paragraph is one line.
std::vector<LineSpan> fit_lines(std::span<const uint32_t> cps, std::span<const LineBreak> breaks,
                                std::span<const float> advances, float max_width, bool wrap,
                                bool& overflows);

}  // namespace wz
