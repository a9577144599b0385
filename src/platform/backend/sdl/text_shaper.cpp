// Itemises text by script and font, orders right-to-left text with FriBidi, measures with
// HarfBuzz and wraps where the line breaker allows. HarfBuzz does no bidi and FriBidi's own shaping breaks some fonts, so FriBidi
// only gives levels and the line order, and every run is shaped by HarfBuzz in its direction.
#include "platform/backend/sdl/text_shaper.h"

#include "platform/text/line_breaker.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace wz {
namespace {

constexpr uint32_t kReplacementChar = 0xFFFD;
constexpr uint32_t kZeroWidthJoiner = 0x200D;
constexpr uint32_t kLineSeparator = 0x2028;
constexpr uint32_t kParagraphSeparator = 0x2029;
// Rounding in summed line heights must not make a block that exactly fits overflow.
constexpr float kFitEpsilon = 0.01f;
// Best fit tries whole pixel sizes, as a font rasterises at whole sizes anyway.
constexpr float kBestFitStep = 1;

struct Decoded {
    std::vector<uint32_t> cps;
    std::vector<uint32_t> offsets;  // byte offset of each code point, plus one past the end
};

Decoded decode_utf8(std::string_view s) {
    Decoded d;
    size_t i = 0;
    while (i < s.size()) {
        d.offsets.push_back(uint32_t(i));
        unsigned char c = s[i];
        uint32_t cp = kReplacementChar;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6) {
            len = 2;
        } else if ((c >> 4) == 0xE) {
            len = 3;
        } else if ((c >> 3) == 0x1E) {
            len = 4;
        }
        if (len > 1) {
            if (i + len > s.size()) {
                len = 1;
            } else {
                cp = c & (0xFF >> (len + 1));
                for (size_t k = 1; k < len; ++k) {
                    unsigned char cc = s[i + k];
                    if ((cc >> 6) != 0x2) {
                        cp = kReplacementChar;
                        len = k;
                        break;
                    }
                    cp = (cp << 6) | (cc & 0x3F);
                }
            }
        }
        d.cps.push_back(cp);
        i += len;
    }
    d.offsets.push_back(uint32_t(s.size()));
    return d;
}

hb_unicode_funcs_t* unicode() {
    return hb_unicode_funcs_get_default();
}

// Pieces that only make sense glued to the emoji before them.
bool is_emoji_continuation(uint32_t cp) {
    return cp == kZeroWidthJoiner || cp == 0xFE0F || cp == 0x20E3 ||
           (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F);
}

// Pictographs the colour font draws; the symbol blocks before U+1F000 default to text unless
// followed by the emoji variation selector.
bool is_emoji_pictograph(uint32_t cp) {
    return cp >= 0x1F000 && cp <= 0x1FAFF;
}
bool is_symbol_block(uint32_t cp) {
    return (cp >= 0x2300 && cp <= 0x23FF) || (cp >= 0x2600 && cp <= 0x27BF) ||
           (cp >= 0x2B00 && cp <= 0x2BFF) || cp == 0x00A9 || cp == 0x00AE || cp == 0x203C ||
           cp == 0x2049 || cp == 0x2122 || cp == 0x2139 || (cp >= 0x2194 && cp <= 0x21AA);
}

bool is_cjk_script(hb_script_t s) {
    return s == HB_SCRIPT_HAN || s == HB_SCRIPT_HIRAGANA || s == HB_SCRIPT_KATAKANA ||
           s == HB_SCRIPT_HANGUL || s == HB_SCRIPT_BOPOMOFO;
}

FontSlot slot_for_script(hb_script_t s, FontSlot cjk) {
    switch (s) {
        case HB_SCRIPT_ARABIC:
            return FontSlot::Arabic;
        case HB_SCRIPT_DEVANAGARI:
            return FontSlot::Devanagari;
        case HB_SCRIPT_THAI:
            return FontSlot::Thai;
        default:
            return is_cjk_script(s) ? cjk : FontSlot::Latin;
    }
}

bool is_strong_script(hb_script_t s) {
    return s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN;
}

// One hard line of the text (between line feeds).
struct Paragraph {
    std::vector<uint32_t> cps;
    std::string utf8;
    std::vector<uint32_t> offsets;  // into utf8, plus one past the end
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiLevel> levels;
    FriBidiParType base = FRIBIDI_PAR_LTR;
    std::vector<const FontFace*> faces;
    std::vector<hb_script_t> scripts;  // as shaped: Common characters take their context's
    std::vector<LineBreak> breaks;
    std::vector<float> advance_em;  // horizontal advance of each character, in em
    // How far the shaped glyphs reach above and below the baseline, in em (y up).
    float ink_top = 0, ink_bottom = 0;
};

// Text prepared once per (text, font, language): everything except sizes and line breaks.
struct Prepared {
    std::vector<Paragraph> paragraphs;
    const FontFace* primary = nullptr;
    // The line box, in em: the primary face's, or narrower where the text allows (see run()).
    float ascender = 0.8f, descender = -0.2f, line_gap = 0;
};

class Preparer {
  public:
    Preparer(FontCatalog& fonts, const TextStyle& style) : fonts_(fonts) {
        key_ = fonts.key_info(style.font);
        cjk_ = FontCatalog::cjk_slot_for_language(style.language);
        language_ = style.language;
    }

    Prepared run(std::string_view utf8) {
        Prepared p;
        p.primary = fonts_.face(key_.primary, key_.bold);
        Decoded all = decode_utf8(utf8);
        size_t start = 0;
        for (size_t i = 0; i <= all.cps.size(); ++i) {
            bool end = i == all.cps.size();
            uint32_t cp = end ? 0 : all.cps[i];
            if (!end && cp != '\n' && cp != '\r' && cp != kLineSeparator &&
                cp != kParagraphSeparator) {
                continue;
            }
            p.paragraphs.push_back(make_paragraph(utf8, all, start, i));
            if (!end && cp == '\r' && i + 1 < all.cps.size() && all.cps[i + 1] == '\n') ++i;
            start = i + 1;
        }
        set_line_box(p);
        return p;
    }

  private:
    const FontFace* face_for(FontSlot slot) { return fonts_.face(slot, key_.bold); }

    // Some faces reserve far more height than their letters use (Noto Sans Arabic keeps room
    // for marks stacked three deep, a line box of 2.1 em against Latin's 1.36), which made a
    // short Arabic label shrink to two thirds of its size to fit its rect. Such a line is as
    // tall as the Latin box, or as the text's own ink where that reaches further, and never
    // taller than the face's box.
    void set_line_box(Prepared& p) {
        const FontFace* f = p.primary;
        if (!f) return;
        p.ascender = f->ascender;
        p.descender = f->descender;
        p.line_gap = f->line_gap;
        const FontFace* latin = face_for(FontSlot::Latin);
        if (!latin || latin == f || f->line_height() <= latin->line_height()) return;
        float top = 0, bottom = 0;
        for (const Paragraph& para : p.paragraphs) {
            top = std::max(top, para.ink_top);
            bottom = std::min(bottom, para.ink_bottom);
        }
        p.ascender = std::min(f->ascender, std::max(latin->ascender, top));
        p.descender = std::max(f->descender, std::min(latin->descender, bottom));
        p.line_gap = std::min(f->line_gap, latin->line_gap);
    }

    // The preferred face if it has the character, else the first face that does.
    const FontFace* covering(const FontFace* preferred, uint32_t cp) {
        if (preferred && preferred->has_glyph(cp)) return preferred;
        const FontSlot order[] = {key_.primary,     FontSlot::Latin,      cjk_,
                                  FontSlot::Arabic, FontSlot::Devanagari, FontSlot::Thai,
                                  FontSlot::Emoji};
        for (FontSlot slot : order) {
            const FontFace* f = face_for(slot);
            if (f && f->has_glyph(cp)) return f;
        }
        return preferred ? preferred : face_for(key_.primary);
    }

    Paragraph make_paragraph(std::string_view utf8, const Decoded& all, size_t from, size_t to) {
        Paragraph para;
        para.cps.assign(all.cps.begin() + from, all.cps.begin() + to);
        uint32_t byte0 = all.offsets[from];
        para.utf8 = std::string(utf8.substr(byte0, all.offsets[to] - byte0));
        for (size_t i = from; i <= to; ++i) para.offsets.push_back(all.offsets[i] - byte0);
        size_t n = para.cps.size();
        resolve_bidi(para);
        resolve_faces(para);
        para.breaks = find_line_breaks(para.cps, language_);
        para.advance_em.assign(n, 0);
        for_each_item(para, [&](size_t lo, size_t hi) { measure_item(para, lo, hi); });
        return para;
    }

    void resolve_bidi(Paragraph& para) {
        size_t n = para.cps.size();
        para.types.resize(n);
        para.levels.assign(n, 0);
        if (n == 0) return;
        std::vector<FriBidiBracketType> brackets(n);
        fribidi_get_bidi_types(para.cps.data(), FriBidiStrIndex(n), para.types.data());
        fribidi_get_bracket_types(para.cps.data(), FriBidiStrIndex(n), para.types.data(),
                                  brackets.data());
        para.base = FRIBIDI_PAR_ON;  // the first strong character decides
        FriBidiLevel max_level = fribidi_get_par_embedding_levels_ex(
            para.types.data(), brackets.data(), FriBidiStrIndex(n), &para.base, para.levels.data());
        if (max_level == 0) {  // FriBidi failed (out of memory): show it left to right
            para.base = FRIBIDI_PAR_LTR;
            para.levels.assign(n, 0);
        }
    }

    void resolve_faces(Paragraph& para) {
        size_t n = para.cps.size();
        para.faces.assign(n, nullptr);
        para.scripts.assign(n, HB_SCRIPT_LATIN);
        std::vector<hb_script_t> own(n);
        for (size_t i = 0; i < n; ++i) own[i] = hb_unicode_script(unicode(), para.cps[i]);
        // Context for neutral characters: the strong script before them, else the one after.
        std::vector<hb_script_t> context(n, HB_SCRIPT_LATIN);
        hb_script_t next_strong = HB_SCRIPT_LATIN;
        for (size_t i = n; i-- > 0;) {
            if (is_strong_script(own[i])) next_strong = own[i];
            context[i] = next_strong;
        }
        hb_script_t prev_strong = HB_SCRIPT_INVALID;
        for (size_t i = 0; i < n; ++i) {
            if (is_strong_script(own[i])) prev_strong = own[i];
            if (prev_strong != HB_SCRIPT_INVALID) context[i] = prev_strong;
        }
        const FontFace* emoji = face_for(FontSlot::Emoji);
        for (size_t i = 0; i < n; ++i) {
            uint32_t cp = para.cps[i];
            bool after_emoji = i > 0 && para.faces[i - 1] == emoji && emoji;
            bool emoji_next = i + 1 < n && para.cps[i + 1] == 0xFE0F;
            if (emoji && ((is_emoji_continuation(cp) && after_emoji) ||
                          (i > 0 && para.cps[i - 1] == kZeroWidthJoiner && after_emoji) ||
                          (is_emoji_pictograph(cp) && emoji->has_glyph(cp)) ||
                          (is_symbol_block(cp) && emoji_next && emoji->has_glyph(cp)))) {
                para.faces[i] = emoji;
                para.scripts[i] = HB_SCRIPT_COMMON;
                continue;
            }
            if (own[i] == HB_SCRIPT_INHERITED && i > 0) {
                // A combining mark stays with its base, whatever font that took.
                para.faces[i] = para.faces[i - 1];
                para.scripts[i] = para.scripts[i - 1];
                continue;
            }
            if (!is_strong_script(own[i]) && i > 0 && para.faces[i - 1] &&
                !para.faces[i - 1]->color_bitmap && para.faces[i - 1]->has_glyph(cp)) {
                // Spaces, digits and punctuation join the run before them where its font has
                // them, so a line breaks into as few runs as it can.
                para.faces[i] = para.faces[i - 1];
                para.scripts[i] = para.scripts[i - 1];
                continue;
            }
            hb_script_t script = is_strong_script(own[i]) ? own[i] : context[i];
            para.scripts[i] = is_cjk_script(script) ? HB_SCRIPT_HAN : script;
            para.faces[i] = covering(face_for(slot_for_script(script, cjk_)), cp);
        }
    }

    // Calls fn(lo, hi) for each maximal stretch with one face, script and bidi level.
    template <class Fn>
    static void for_each_item(const Paragraph& para, Fn fn) {
        size_t n = para.cps.size();
        size_t lo = 0;
        for (size_t i = 1; i <= n; ++i) {
            if (i == n || para.faces[i] != para.faces[lo] || para.scripts[i] != para.scripts[lo] ||
                para.levels[i] != para.levels[lo]) {
                fn(lo, i);
                lo = i;
            }
        }
    }

    void measure_item(Paragraph& para, size_t lo, size_t hi) {
        const FontFace* face = para.faces[lo];
        if (!face || !face->hb) return;
        hb_buffer_t* buf = hb_buffer_create();
        hb_buffer_add_utf32(buf, para.cps.data(), int(para.cps.size()), unsigned(lo), int(hi - lo));
        hb_buffer_set_direction(buf, (para.levels[lo] & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buf, para.scripts[lo]);
        if (!language_.empty()) {
            hb_buffer_set_language(buf, hb_language_from_string(language_.c_str(), -1));
        }
        hb_buffer_guess_segment_properties(buf);
        hb_shape(face->hb, buf, nullptr, 0);
        unsigned count = 0;
        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
        hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
        float upem = float(face->units_per_em);
        for (unsigned g = 0; g < count; ++g) {
            para.advance_em[info[g].cluster] += pos[g].x_advance / upem;
            hb_glyph_extents_t ink{};
            // A colour bitmap's extents come in its strike's units; it is scaled to the line.
            if (face->color_bitmap || !hb_font_get_glyph_extents(face->hb, info[g].codepoint, &ink))
                continue;
            float top = float(pos[g].y_offset + ink.y_bearing) / upem;
            para.ink_top = std::max(para.ink_top, top);
            para.ink_bottom = std::min(para.ink_bottom, top + float(ink.height) / upem);
        }
        hb_buffer_destroy(buf);
    }

    FontCatalog& fonts_;
    FontKeyInfo key_;
    FontSlot cjk_ = FontSlot::CjkSc;
    std::string language_;
};

std::vector<ShapedGlyph> shape_range(const std::vector<uint32_t>& cps, size_t lo, size_t hi,
                                     const FontFace& face, hb_script_t script, bool rtl, float size,
                                     const std::string& language) {
    std::vector<ShapedGlyph> out;
    if (!face.hb || hi <= lo) return out;
    hb_buffer_t* buf = hb_buffer_create();
    hb_buffer_add_utf32(buf, cps.data(), int(cps.size()), unsigned(lo), int(hi - lo));
    hb_buffer_set_direction(buf, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buf, script);
    if (!language.empty()) {
        hb_buffer_set_language(buf, hb_language_from_string(language.c_str(), -1));
    }
    hb_buffer_guess_segment_properties(buf);
    hb_shape(face.hb, buf, nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
    float k = size / float(face.units_per_em);
    out.reserve(count);
    for (unsigned g = 0; g < count; ++g) {
        out.push_back({info[g].codepoint, uint32_t(info[g].cluster - lo), pos[g].x_advance * k,
                       pos[g].x_offset * k, pos[g].y_offset * k});
    }
    hb_buffer_destroy(buf);
    return out;
}

std::string script_tag(hb_script_t script) {
    char tag[5] = {};
    hb_tag_to_string(hb_script_to_iso15924_tag(script), tag);
    return tag;
}

// Orders one line visually and cuts it into runs of one face, script and direction.
TextLine build_line(const Paragraph& para, LineSpan span, float size, const std::string& language,
                    std::vector<FriBidiLevel>& levels) {
    TextLine line;
    size_t end = span.end;
    while (end > span.begin && is_line_space(para.cps[end - 1])) --end;  // trailing spaces hang
    if (end <= span.begin) return line;
    size_t len = end - span.begin;
    std::vector<FriBidiStrIndex> map(para.cps.size());
    for (size_t i = 0; i < map.size(); ++i) map[i] = FriBidiStrIndex(i);
    // No flags: HarfBuzz mirrors brackets itself, and keeping marks in logical order keeps
    // each run a contiguous stretch of the text.
    if (fribidi_reorder_line(0, para.types.data(), FriBidiStrIndex(len),
                             FriBidiStrIndex(span.begin), para.base, levels.data(), nullptr,
                             map.data()) == 0) {
        for (size_t i = 0; i < map.size(); ++i) map[i] = FriBidiStrIndex(i);  // keep logical
    }

    float pen = 0;
    size_t v = span.begin;
    while (v < end) {
        size_t first = size_t(map[v]);
        FriBidiLevel level = levels[first];
        bool rtl = level & 1;
        size_t lo = first, hi = first + 1;
        size_t w = v + 1;
        while (w < end) {
            size_t logical = size_t(map[w]);
            size_t expected = rtl ? lo - 1 : hi;
            if (logical != expected || levels[logical] != level ||
                para.faces[logical] != para.faces[first] ||
                para.scripts[logical] != para.scripts[first]) {
                break;
            }
            if (rtl) {
                lo = logical;
            } else {
                hi = logical + 1;
            }
            ++w;
        }
        TextRun run;
        run.text = para.utf8.substr(para.offsets[lo], para.offsets[hi] - para.offsets[lo]);
        run.script = script_tag(para.scripts[first]);
        run.rtl = rtl;
        run.face = para.faces[first];
        if (run.face) {
            run.glyphs =
                shape_range(para.cps, lo, hi, *run.face, para.scripts[first], rtl, size, language);
        }
        for (const ShapedGlyph& g : run.glyphs) run.width += g.x_advance;
        run.x = pen;
        pen += run.width;
        line.runs.push_back(std::move(run));
        v = w;
    }
    line.width = pen;
    return line;
}

void set_metrics(TextLayout& layout, const Prepared& prepared, float size, float line_spacing) {
    layout.font_size = size;
    layout.ascent = prepared.ascender * size;
    layout.descent = -prepared.descender * size;
    layout.line_pitch =
        (prepared.ascender - prepared.descender + prepared.line_gap) * size * line_spacing;
}

float block_height(const TextLayout& layout, size_t lines) {
    if (lines == 0) return 0;
    return float(lines - 1) * layout.line_pitch + layout.ascent + layout.descent;
}

// Lays out at one size; `measure_only` skips the final per-run shaping best fit does not need.
TextLayout build(const Prepared& prepared, float size, bool wrap, float max_width,
                 float line_spacing, const std::string& language, bool measure_only) {
    TextLayout layout;
    set_metrics(layout, prepared, size, line_spacing);
    if (!prepared.paragraphs.empty()) {
        layout.rtl_paragraph = prepared.paragraphs.front().base == FRIBIDI_PAR_RTL;
    }
    float widest = 0;
    size_t line_count = 0;
    for (const Paragraph& para : prepared.paragraphs) {
        std::vector<float> advances(para.advance_em.size());
        for (size_t i = 0; i < advances.size(); ++i) advances[i] = para.advance_em[i] * size;
        std::vector<LineSpan> spans =
            fit_lines(para.cps, para.breaks, advances, max_width, wrap, layout.overflows);
        std::vector<FriBidiLevel> levels = para.levels;  // reordering rewrites trailing levels
        for (LineSpan span : spans) {
            float baseline = -layout.ascent - float(line_count) * layout.line_pitch;
            ++line_count;
            if (measure_only) {
                float w = 0;
                size_t end = span.end;
                while (end > span.begin && is_line_space(para.cps[end - 1])) --end;
                for (size_t i = span.begin; i < end; ++i) w += para.advance_em[i] * size;
                widest = std::max(widest, w);
                continue;
            }
            TextLine line = build_line(para, span, size, language, levels);
            line.baseline = baseline;
            widest = std::max(widest, line.width);
            layout.lines.push_back(std::move(line));
        }
    }
    layout.size = {widest, block_height(layout, line_count)};
    return layout;
}

}  // namespace

TextLayout TextShaper::shape(std::string_view utf8, const TextStyle& style, float max_width) {
    if (utf8.empty()) return {};
    Prepared prepared = Preparer(fonts_, style).run(utf8);
    return build(prepared, style.font_size, style.wrap, max_width, style.line_spacing,
                 style.language, false);
}

TextLayout TextShaper::layout(const TextDraw& text) {
    TextLayout layout;
    if (text.text.empty()) return layout;
    TextStyle style{text.font, text.font_size, text.wrap, text.line_spacing, text.language};
    Prepared prepared = Preparer(fonts_, style).run(text.text);
    Rect r = text.local_rect;
    float max_width = r.w;
    float size = text.font_size;
    if (text.best_fit) {
        // The largest whole size at which the text fits the rect, by bisection: fitting only
        // gets easier as the size shrinks.
        float lo = std::max(kBestFitStep, std::ceil(text.best_fit_min));
        float hi = std::max(lo, std::floor(text.best_fit_max));
        auto fits = [&](float s) {
            TextLayout probe =
                build(prepared, s, text.wrap, max_width, text.line_spacing, text.language, true);
            return !probe.overflows && probe.size.y <= r.h + kFitEpsilon;
        };
        if (fits(hi)) {
            size = hi;
        } else {
            size = lo;
            float good = lo, bad = hi;
            while (bad - good > kBestFitStep) {
                float mid = std::floor((good + bad) / 2);
                if (fits(mid)) {
                    good = mid;
                } else {
                    bad = mid;
                }
            }
            size = good;
        }
    }
    layout = build(prepared, size, text.wrap, max_width, text.line_spacing, text.language, false);
    if (layout.size.y > r.h + kFitEpsilon) layout.overflows = true;

    int h = horizontal_part(text.alignment), v = vertical_part(text.alignment);
    float block = layout.size.y;
    float top = v == 0 ? r.y + r.h : v == 1 ? r.y + (r.h + block) / 2 : r.y + block;
    for (TextLine& line : layout.lines) {
        line.x = r.x + (r.w - line.width) * float(h) / 2;
        line.baseline += top;
    }
    return layout;
}

std::vector<ShapedGlyph> TextShaper::shape_run(std::string_view utf8, const FontFace& face,
                                               std::string_view script, bool rtl, float font_size) {
    Decoded d = decode_utf8(utf8);
    hb_script_t s = hb_script_from_string(script.data(), int(script.size()));
    return shape_range(d.cps, 0, d.cps.size(), face, s, rtl, font_size, {});
}

}  // namespace wz
