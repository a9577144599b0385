// Finds the Noto families by name: fontconfig asked by language would pick other families.
#include "platform/backend/sdl/font_catalog.h"

#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cctype>
#include <future>
#include <mutex>

#include "platform/base/log.h"

namespace wz {
namespace {

// The order follows FontSlot. fontconfig hands back the CJK collection's face index with the
// match (JP 0, KR 1, SC 2, TC 3).
constexpr const char* kSlotFamilies[] = {
    "Noto Sans",        "Noto Sans Arabic", "Noto Sans Devanagari",
    "Noto Sans Thai",   "Noto Sans CJK JP", "Noto Sans CJK KR",
    "Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Color Emoji",
};
// The array takes its length from its initialisers, so a slot added without a family stops the
// build. Only the count is checked; the order must be kept by hand, as open() indexes the table by
// slot.
static_assert(std::size(kSlotFamilies) == size_t(FontSlot::Count));

// Compares byte by byte. The casts matter because tolower is undefined for negative values, which
// bytes of non-ASCII names can be where char is signed.
bool same_family(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool starts_with_ci(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && same_family(s.substr(0, prefix.size()), prefix);
}

// fontconfig's configuration, one for the process, read once.
class SharedConfig {
  public:
    static SharedConfig& get() {
        static SharedConfig shared;
        return shared;
    }
    ~SharedConfig() {
        // A load started by preload() may never have been claimed. Taking its result here waits
        // for the thread and lets the configuration be freed.
        if (loading_.valid()) config_ = loading_.get();
        if (config_) FcConfigDestroy(config_);
    }

    void start() {
        std::lock_guard lock(mutex_);
        // Once reference() has taken the result the future is no longer valid, so config_ is
        // tested too; otherwise a late preload would load everything a second time.
        if (!loading_.valid() && !config_) loading_ = std::async(std::launch::async, FcInitLoadConfigAndFonts);
    }
    // A reference of the caller's own (to destroy), or null when fontconfig has no configuration.
    FcConfig* reference() {
        std::lock_guard lock(mutex_);
        // get() waits for a running load and empties the future, so this happens once per load.
        // The lock is held throughout, so other callers wait for the same result. If nothing was
        // preloaded, or the load gave null, the next line loads on the calling thread.
        if (loading_.valid()) config_ = loading_.get();
        if (!config_) config_ = FcInitLoadConfigAndFonts();
        return config_ ? FcConfigReference(config_) : nullptr;
    }

  private:
    std::mutex mutex_;
    std::future<FcConfig*> loading_;
    FcConfig* config_ = nullptr;
};

}  // namespace

void FontCatalog::preload() {
    SharedConfig::get().start();
}

bool FontFace::has_glyph(uint32_t codepoint) const {
    hb_codepoint_t glyph = 0;
    return hb && hb_font_get_nominal_glyph(hb, codepoint, &glyph);
}

FontCatalog::FontCatalog() = default;

FontCatalog::~FontCatalog() {
    // FontFace has no destructor of its own, so the HarfBuzz fonts it points to must be released
    // before the array frees the structs.
    for (auto& weights : faces_) {
        for (auto& face : weights) {
            if (face && face->hb) hb_font_destroy(face->hb);
        }
    }
    // Gives up this catalogue's reference only; the shared configuration lives on for the others.
    if (config_) FcConfigDestroy(config_);
}

const FontFace* FontCatalog::face(FontSlot slot, bool bold) {
    // Emoji come in one weight only.
    if (slot == FontSlot::Emoji) bold = false;
    size_t s = size_t(slot), w = bold ? 1 : 0;
    // Failures are remembered as well as faces: a null entry with its tried flag set is not opened
    // again. A missing bold thus costs one search, and each later request goes straight to the
    // regular face. That fallback passes false, so it recurses one level at most.
    if (!tried_[s][w]) {
        tried_[s][w] = true;
        faces_[s][w] = open(slot, bold);
    }
    if (!faces_[s][w] && bold) return face(slot, false);
    return faces_[s][w].get();
}

std::unique_ptr<FontFace> FontCatalog::open(FontSlot slot, bool bold) {
    if (!config_tried_) {
        config_tried_ = true;
        config_ = SharedConfig::get().reference();
        if (!config_) Log::error("fonts: fontconfig could not load its configuration");
    }
    if (!config_) return nullptr;
    const char* family = kSlotFamilies[size_t(slot)];
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions must come before the match: the first applies the configuration's rules
    // to the pattern, the second fills in what is still unset. FcFontMatch then returns the
    // nearest font, not necessarily the one named, which is why family and weight are checked
    // afterwards.
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config_, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        Log::warning(std::string("fonts: no font at all for '") + family + "'");
        return nullptr;
    }

    auto face = std::make_unique<FontFace>();
    face->family = family;
    face->bold = bold;
    face->color_bitmap = slot == FontSlot::Emoji;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // The string belongs to the match pattern, so it is copied before the pattern is
        // destroyed.
        face->file = reinterpret_cast<const char*>(file);
    }
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face->index = index;
    bool found_family = false;
    FcChar8* got = nullptr;
    // A font can list several family names, for instance in different languages, so one fitting
    // name is enough.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &got) == FcResultMatch; ++i) {
        if (starts_with_ci(reinterpret_cast<const char*>(got), family)) found_family = true;
    }
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternDestroy(match);
    if (face->file.empty()) return nullptr;
    if (!found_family) {
        Log::warning(std::string("fonts: '") + family + "' is not installed, using " + face->file);
    }
    // A family without a bold face gives the regular one back; let the caller fall back.
    if (bold && weight < FC_WEIGHT_DEMIBOLD) return nullptr;

    hb_blob_t* blob = hb_blob_create_from_file(face->file.c_str());
    hb_face_t* hb_face = hb_face_create(blob, face->index);
    // The face holds its own reference to the blob, as the font does to the face below, so
    // dropping ours leaves face->hb as the sole owner to destroy.
    hb_blob_destroy(blob);
    face->units_per_em = int(hb_face_get_upem(hb_face));
    face->hb = hb_font_create(hb_face);
    hb_face_destroy(hb_face);
    hb_font_set_scale(face->hb, face->units_per_em, face->units_per_em);
    hb_font_extents_t extents{};
    // With the scale set to the units per em, extents arrive in font units and are divided into
    // ems: 880 in a 1000-unit face gives 0.88. Without horizontal extents the struct's defaults
    // stay.
    if (hb_font_get_h_extents(face->hb, &extents)) {
        float upem = float(face->units_per_em);
        face->ascender = extents.ascender / upem;
        face->descender = extents.descender / upem;
        face->line_gap = extents.line_gap / upem;
    }
    face->id = next_id_++;
    return face;
}

FontKeyInfo FontCatalog::key_info(const std::string& key) {
    if (key == "sans" || key.empty()) return {FontSlot::Latin, false, false};
    if (key == "sans-bold") return {FontSlot::Latin, true, false};
    // The game's UI font: bold Latin, with CJK and the rest coming from the fallbacks.
    if (key == "arial") return {FontSlot::Latin, true, false};
    // The Thai UI font, bold as every other language's UI type is.
    if (key == "thai") return {FontSlot::Thai, true, false};
    // The Arabic UI font, drawn through the mirror: bold too, or Arabic labels read thin
    // beside every other language's.
    if (key == "arabic-mirror") return {FontSlot::Arabic, true, true};
    // insert reports true only for a key not yet in the set, so a label drawn every frame warns
    // once.
    if (warned_keys_.insert(key).second) {
        Log::warning("fonts: unknown font key '" + key + "', using 'sans'");
    }
    return {FontSlot::Latin, false, false};
}

FontSlot FontCatalog::cjk_slot_for_language(std::string_view language) {
    std::string lang;
    for (char c : language) lang += char(std::tolower(static_cast<unsigned char>(c)));
    std::replace(lang.begin(), lang.end(), '_', '-');
    // The hyphen keeps a longer code from matching by accident: "ja-jp" counts as "ja", "jav" does
    // not. "zh_TW" has become "zh-tw" by now, so it passes the "zh" test and then finds "-tw".
    auto is = [&](std::string_view prefix) {
        return lang == prefix || lang.starts_with(std::string(prefix) + "-");
    };
    if (is("ja")) return FontSlot::CjkJp;
    if (is("ko")) return FontSlot::CjkKr;
    if (is("zh")) {
        for (std::string_view traditional : {"-hant", "-tw", "-hk", "-mo"}) {
            if (lang.find(traditional) != std::string::npos) return FontSlot::CjkTc;
        }
    }
    return FontSlot::CjkSc;
}

}  // namespace wz
