// Label layout for the page (see web_text.h). Each paragraph is measured once per label by the
// browser, in em, code point by code point in the context of the whole paragraph, so joined
// Arabic and Devanagari clusters count what they show; sizes are then only multiplication.
#include "platform/backend/web/web_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/text/line_breaker.h"

extern "C" {
// From wizzle_library.js.
int wz_js_text_advances(int bold, const char* slot, const char* cjk, const char16_t* units,
                        int length, int rtl, float* out);
// Fills two floats, ascender then descender, both in em; prepare multiplies neither, so one call
// serves any font size.
void wz_js_font_box(int bold, const char* slot, const char* cjk, float* out);
}

namespace wz {
namespace {

// Rounding in summed advances must not push a line that exactly fits onto two lines.
constexpr float kFitEpsilon = 0.01f;
// Serves as the smallest size best fit may choose and as the gap at which its bisection stops.
constexpr float kBestFitStep = 1;

// One run of text between line separators. cps and advance_em share an index, and offsets has one
// entry more, so offsets[end] is valid even at the paragraph's end.
struct Paragraph {
    std::vector<uint32_t> cps;
    std::vector<uint32_t> offsets;  // into the label's UTF-8, per code point, plus one past the end
    std::vector<LineBreak> breaks;
    std::vector<float> advance_em;
    bool rtl = false;
};

// Everything about a label that doesn't depend on font size, so best fit can call build for many
// sizes without asking the browser to measure again.
struct Prepared {
    std::string utf8;
    WebFont font;
    std::vector<Paragraph> paragraphs;
    float ascender = 0.8f, descender = 0.2f;  // em, both positive
};

// Appends one code point and its starting byte per character. A stray continuation byte or a
// sequence cut off by the end becomes U+FFFD and advances one byte, so the loop always moves on
// and the offsets still match the source.
void decode(const std::string& s, std::vector<uint32_t>& cps, std::vector<uint32_t>& offsets) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80 ? 0 : c < 0xC0 ? -1 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        offsets.push_back(uint32_t(i));
        if (extra < 0 || i + size_t(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
            cps.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The lead byte keeps its payload bits and each further byte adds six: C3 A9 gives 3, then
        // (3 << 6) | 0x29 = 0xE9.
        uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        cps.push_back(cp);
        i += size_t(extra) + 1;
    }
    offsets.push_back(uint32_t(s.size()));
}

// Right to left when the first strong character is Arabic or Hebrew, as the desktop's bidi
// sets a paragraph's base direction.
bool starts_right_to_left(const std::vector<uint32_t>& cps) {
    for (uint32_t cp : cps) {
        if ((cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) ||
            (cp >= 0xFE70 && cp <= 0xFEFF))
            return true;
        // Digits, spaces and ASCII punctuation decide nothing and the scan goes on; anything else
        // from U+00C0 up, CJK included, counts as left to right.
        if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || cp >= 0x00C0) return false;
    }
    return false;
}

// Code points above U+FFFF become surrogate pairs: U+1F600 leaves 0xF600, which gives D83D DE00.
std::u16string utf16_of(const std::vector<uint32_t>& cps) {
    std::u16string u;
    for (uint32_t cp : cps) {
        if (cp >= 0x10000) {
            u += char16_t(0xD800 + ((cp - 0x10000) >> 10));
            u += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            u += char16_t(cp);
        }
    }
    return u;
}

Prepared prepare(const TextDraw& text) {
    Prepared p;
    p.utf8 = text.text;
    p.font = web_font_for(text.font, text.language);
    float box[2] = {0.8f, 0.2f};
    wz_js_font_box(p.font.bold, p.font.slot.c_str(), p.font.cjk.c_str(), box);
    p.ascender = box[0];
    p.descender = box[1];
    std::vector<uint32_t> all, offsets;
    decode(text.text, all, offsets);
    size_t start = 0;
    // Runs one step past the last code point to close the final paragraph. Text ending in a
    // newline therefore gets an empty last paragraph.
    for (size_t i = 0; i <= all.size(); ++i) {
        const bool end = i == all.size();
        const uint32_t cp = end ? 0 : all[i];
        if (!end && cp != '\n' && cp != '\r' && cp != 0x2028 && cp != 0x2029) continue;
        Paragraph para;
        para.cps.assign(all.begin() + long(start), all.begin() + long(i));
        para.offsets.assign(offsets.begin() + long(start), offsets.begin() + long(i) + 1);
        para.rtl = starts_right_to_left(para.cps);
        para.breaks = find_line_breaks(para.cps, text.language);
        para.advance_em.assign(para.cps.size(), 0);
        if (!para.cps.empty()) {
            const std::u16string u = utf16_of(para.cps);
            // The length counts UTF-16 units but the output has one float per code point: an emoji
            // outside the BMP is two units and one slot. Writing per unit would overrun the
            // buffer.
            wz_js_text_advances(p.font.bold, p.font.slot.c_str(), p.font.cjk.c_str(), u.data(),
                                int(u.size()), para.rtl, para.advance_em.data());
        }
        p.paragraphs.push_back(std::move(para));
        // CR LF is one separator; without this skip it would add a blank paragraph.
        if (!end && cp == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return p;
}

// Lays the lines out at one size with the block's top at y = 0 and y up, so baselines are
// negative. x is left for layout_web_text, which also moves the baselines into the rect.
WebTextLayout build(const Prepared& p, float size, bool wrap, float max_width, float line_spacing,
                    bool measure_only) {
    WebTextLayout layout;
    layout.font_size = size;
    const float ascent = p.ascender * size, descent = p.descender * size;
    const float pitch = (p.ascender + p.descender) * size * line_spacing;
    float widest = 0;
    size_t count = 0;
    for (const Paragraph& para : p.paragraphs) {
        std::vector<float> advances(para.advance_em.size());
        for (size_t i = 0; i < advances.size(); ++i) advances[i] = para.advance_em[i] * size;
        for (LineSpan span : fit_lines(para.cps, para.breaks, advances, max_width, wrap, layout.overflows)) {
            const float baseline = -ascent - float(count++) * pitch;
            // Trailing spaces leave both the width and the drawn text, so they don't shift centred
            // or right-aligned lines. A line of spaces alone becomes empty but still takes up its
            // height.
            size_t end = span.end;
            while (end > span.begin && is_line_space(para.cps[end - 1])) --end;
            float w = 0;
            for (size_t i = span.begin; i < end; ++i) w += advances[i];
            widest = std::max(widest, w);
            // Probes skip only the line text; the width and line count above are already updated,
            // so the size matches a full build.
            if (measure_only) continue;
            WebTextLine line;
            line.text = p.utf8.substr(para.offsets[span.begin], para.offsets[end] - para.offsets[span.begin]);
            line.rtl = para.rtl;
            line.width = w;
            line.baseline = baseline;
            layout.lines.push_back(std::move(line));
        }
    }
    // Line spacing stretches only the distance between baselines. With ascender 0.8, descender
    // 0.2, size 20 and spacing 1.5, two lines take 30 + 16 + 4 = 50.
    layout.size = {widest, count == 0 ? 0 : float(count - 1) * pitch + ascent + descent};
    return layout;
}

}  // namespace

// The key picks the slot and weight, the language independently picks the CJK variant, and
// whatever matches nothing keeps WebFont's defaults.
WebFont web_font_for(const std::string& key, const std::string& language) {
    WebFont f;
    if (key == "sans-bold" || key == "arial") f.bold = true;
    if (key == "thai") {
        f.slot = "thai";
        f.bold = true;
    }
    if (key == "arabic-mirror") {
        f.slot = "arabic";
        f.reads_through_mirror = true;
    }
    std::string lang;
    for (char c : language) lang += char(std::tolower(static_cast<unsigned char>(c)));
    std::replace(lang.begin(), lang.end(), '_', '-');
    // Matches a whole leading subtag: "ja" and "ja-jp" pass for "ja", but "jav" does not.
    auto is = [&](const std::string& prefix) { return lang == prefix || lang.rfind(prefix + "-", 0) == 0; };
    if (is("ja")) f.cjk = "jp";
    if (is("ko")) f.cjk = "kr";
    if (is("zh") && (lang.find("-hant") != std::string::npos || lang.find("-tw") != std::string::npos ||
                     lang.find("-hk") != std::string::npos || lang.find("-mo") != std::string::npos))
        f.cjk = "tc";
    return f;
}

WebTextLayout layout_web_text(const TextDraw& text) {
    WebTextLayout layout;
    if (text.text.empty()) return layout;
    const Prepared prepared = prepare(text);
    const Rect r = text.local_rect;
    float size = text.font_size;
    if (text.best_fit) {
        // The largest whole size at which the text fits the rect, by bisection, as the desktop.
        const float lo = std::max(kBestFitStep, std::ceil(text.best_fit_min));
        const float hi = std::max(lo, std::floor(text.best_fit_max));
        auto fits = [&](float s) {
            WebTextLayout probe = build(prepared, s, text.wrap, r.w, text.line_spacing, true);
            return !probe.overflows && probe.size.y <= r.h + kFitEpsilon;
        };
        if (fits(hi)) {
            size = hi;
        } else {
            // bad has always failed, while good has fitted or is the untried minimum, which is
            // used even if too big; the final build then reports the overflow. From 10 to 20 with
            // 13 the largest fit, it tries 15, 12, 13 and 14, then stops at 13.
            float good = lo, bad = hi;
            while (bad - good > kBestFitStep) {
                const float mid = std::floor((good + bad) / 2);
                (fits(mid) ? good : bad) = mid;
            }
            size = good;
        }
    }
    layout = build(prepared, size, text.wrap, r.w, text.line_spacing, false);
    if (layout.size.y > r.h + kFitEpsilon) layout.overflows = true;
    const int h = horizontal_part(text.alignment), v = vertical_part(text.alignment);
    const float block = layout.size.y;
    // The block's top edge for top, middle and otherwise bottom alignment: a block of 50 in a rect
    // from 0 to 100 starts at 100, 75 or 50.
    const float top = v == 0 ? r.y + r.h : v == 1 ? r.y + (r.h + block) / 2 : r.y + block;
    for (WebTextLine& line : layout.lines) {
        // h of 0, 1 or 2 puts none, half or all of the spare width on the left. A line wider than
        // the rect has negative spare width, so when centred it sticks out equally on both sides.
        line.x = r.x + (r.w - line.width) * float(h) / 2;
        line.baseline += top;
    }
    return layout;
}

}  // namespace wz
