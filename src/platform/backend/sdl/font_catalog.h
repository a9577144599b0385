// The Noto faces text is set in, found by family name through fontconfig and opened in HarfBuzz.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

struct hb_font_t;
struct _FcConfig;

namespace wz {

// One face per writing system; the three CJK forms share a file and differ by face index.
enum class FontSlot { Latin, Arabic, Devanagari, Thai, CjkJp, CjkKr, CjkSc, CjkTc, Emoji, Count };

struct FontFace {
    int id = 0;          // unique within the catalog, a cache key for rasterised runs
    std::string family;  // the family that was asked for
    std::string file;
    int index = 0;  // face within a collection file
    bool bold = false;
    // A colour-bitmap face (emoji): it rasterises at its one strike and is scaled to size.
    bool color_bitmap = false;
    hb_font_t* hb = nullptr;  // at unit scale: positions come out in font units
    int units_per_em = 1000;
    float ascender = 0.8f;  // in em, y up
    float descender = -0.2f;
    float line_gap = 0;

    bool has_glyph(uint32_t codepoint) const;
    float line_height() const { return ascender - descender + line_gap; }
};

// What a label's font key stands for.
struct FontKeyInfo {
    FontSlot primary = FontSlot::Latin;
    bool bold = false;
    // The label is shown through a mirror (turned about y) and must read right in it.
    bool reads_through_mirror = false;
};

class FontCatalog {
  public:
    FontCatalog();
    ~FontCatalog();

    // Starts reading fontconfig's configuration on a thread of its own, for the catalogues made
    // later to share: it takes longer than a start's first frame of text, and a start has other
    // work to do meanwhile. Without it the first face asked for reads it.
    static void preload();
    FontCatalog(const FontCatalog&) = delete;
    FontCatalog& operator=(const FontCatalog&) = delete;

    // The face for a slot and weight, opened on first use; null only when the machine has no
    // font at all. A missing Noto family is logged once and replaced by fontconfig's choice.
    const FontFace* face(FontSlot slot, bool bold);

    // "sans", "sans-bold", "arial", "thai", "arabic-mirror"; anything else is logged once and
    // set as "sans".
    FontKeyInfo key_info(const std::string& key);

    // Japanese, Korean, traditional or (by default) simplified Chinese forms of shared
    // ideographs, from a BCP 47 language hint.
    static FontSlot cjk_slot_for_language(std::string_view language);

  private:
    std::unique_ptr<FontFace> open(FontSlot slot, bool bold);

    _FcConfig* config_ = nullptr;
    bool config_tried_ = false;
    std::array<std::array<std::unique_ptr<FontFace>, 2>, size_t(FontSlot::Count)> faces_;
    std::array<std::array<bool, 2>, size_t(FontSlot::Count)> tried_{};
    std::unordered_set<std::string> warned_keys_;
    int next_id_ = 1;
};

}  // namespace wz
