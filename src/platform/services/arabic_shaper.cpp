// Arabic joining by table: the letters' joining types and their forms in Presentation Forms A/B.
#include "platform/services/arabic_shaper.h"

#include <cstdint>
#include <vector>

#include "platform/text/utf8.h"

namespace wz {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kTatweel = 0x0640;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kLam = 0x0644;
constexpr char32_t kFirstHaraka = 0x064B;  // fathatan
constexpr char32_t kLastHaraka = 0x0652;   // sukun
constexpr char32_t kSuperscriptAlef = 0x0670;
constexpr char32_t kArabicIndicZero = 0x0660;

// How a character joins: Dual (both sides), Right (only to the letter before it), Causing
// (tatweel and the joiner: both sides, no forms of its own), Transparent (marks: skipped when
// looking for neighbours), None.
enum class Joining { None, Right, Dual, Causing, Transparent };

// A letter's four forms; 0 where the letter has none (right-joining letters have no initial or
// medial form).
struct Forms {
    char32_t letter, isolated, final, initial, medial;
};

constexpr Forms kForms[] = {
    {0x0622, 0xFE81, 0xFE82, 0, 0},            // alef with madda
    {0x0623, 0xFE83, 0xFE84, 0, 0},            // alef with hamza above
    {0x0624, 0xFE85, 0xFE86, 0, 0},            // waw with hamza
    {0x0625, 0xFE87, 0xFE88, 0, 0},            // alef with hamza below
    {0x0626, 0xFE89, 0xFE8A, 0xFE8B, 0xFE8C},  // yeh with hamza
    {0x0627, 0xFE8D, 0xFE8E, 0, 0},            // alef
    {0x0628, 0xFE8F, 0xFE90, 0xFE91, 0xFE92},  // beh
    {0x0629, 0xFE93, 0xFE94, 0, 0},            // teh marbuta
    {0x062A, 0xFE95, 0xFE96, 0xFE97, 0xFE98},  // teh
    {0x062B, 0xFE99, 0xFE9A, 0xFE9B, 0xFE9C},  // theh
    {0x062C, 0xFE9D, 0xFE9E, 0xFE9F, 0xFEA0},  // jeem
    {0x062D, 0xFEA1, 0xFEA2, 0xFEA3, 0xFEA4},  // hah
    {0x062E, 0xFEA5, 0xFEA6, 0xFEA7, 0xFEA8},  // khah
    {0x062F, 0xFEA9, 0xFEAA, 0, 0},            // dal
    {0x0630, 0xFEAB, 0xFEAC, 0, 0},            // thal
    {0x0631, 0xFEAD, 0xFEAE, 0, 0},            // reh
    {0x0632, 0xFEAF, 0xFEB0, 0, 0},            // zain
    {0x0633, 0xFEB1, 0xFEB2, 0xFEB3, 0xFEB4},  // seen
    {0x0634, 0xFEB5, 0xFEB6, 0xFEB7, 0xFEB8},  // sheen
    {0x0635, 0xFEB9, 0xFEBA, 0xFEBB, 0xFEBC},  // sad
    {0x0636, 0xFEBD, 0xFEBE, 0xFEBF, 0xFEC0},  // dad
    {0x0637, 0xFEC1, 0xFEC2, 0xFEC3, 0xFEC4},  // tah
    {0x0638, 0xFEC5, 0xFEC6, 0xFEC7, 0xFEC8},  // zah
    {0x0639, 0xFEC9, 0xFECA, 0xFECB, 0xFECC},  // ain
    {0x063A, 0xFECD, 0xFECE, 0xFECF, 0xFED0},  // ghain
    {0x0641, 0xFED1, 0xFED2, 0xFED3, 0xFED4},  // feh
    {0x0642, 0xFED5, 0xFED6, 0xFED7, 0xFED8},  // qaf
    {0x0643, 0xFED9, 0xFEDA, 0xFEDB, 0xFEDC},  // kaf
    {0x0644, 0xFEDD, 0xFEDE, 0xFEDF, 0xFEE0},  // lam
    {0x0645, 0xFEE1, 0xFEE2, 0xFEE3, 0xFEE4},  // meem
    {0x0646, 0xFEE5, 0xFEE6, 0xFEE7, 0xFEE8},  // noon
    {0x0647, 0xFEE9, 0xFEEA, 0xFEEB, 0xFEEC},  // heh
    {0x0648, 0xFEED, 0xFEEE, 0, 0},            // waw
    {0x0649, 0xFEEF, 0xFEF0, 0xFBE8, 0xFBE9},  // alef maksura
    {0x064A, 0xFEF1, 0xFEF2, 0xFEF3, 0xFEF4},  // yeh
    {0x0671, 0xFB50, 0xFB51, 0, 0},            // alef wasla
    {0x067E, 0xFB56, 0xFB57, 0xFB58, 0xFB59},  // peh
    {0x0686, 0xFB7A, 0xFB7B, 0xFB7C, 0xFB7D},  // tcheh
    {0x0698, 0xFB8A, 0xFB8B, 0, 0},            // jeh
    {0x06A9, 0xFB8E, 0xFB8F, 0xFB90, 0xFB91},  // keheh
    {0x06AF, 0xFB92, 0xFB93, 0xFB94, 0xFB95},  // gaf
    {0x06CC, 0xFBFC, 0xFBFD, 0xFBFE, 0xFBFF},  // farsi yeh
};

// Lam followed by one of these alefs is written as one ligature (isolated form; final is +1).
struct LamAlef {
    char32_t alef, ligature;
};
constexpr LamAlef kLamAlefs[] = {
    {0x0622, 0xFEF5},
    {0x0623, 0xFEF7},
    {0x0625, 0xFEF9},
    {0x0627, 0xFEFB},
};

const Forms* forms_of(char32_t c) {
    for (const Forms& f : kForms)
        if (f.letter == c) return &f;
    return nullptr;
}

char32_t lam_alef_of(char32_t alef) {
    for (const LamAlef& l : kLamAlefs)
        if (l.alef == alef) return l.ligature;
    return 0;
}

bool is_transparent(char32_t c) {
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == kSuperscriptAlef ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) ||
           (c >= 0x06E7 && c <= 0x06E8) || (c >= 0x06EA && c <= 0x06ED);
}

Joining joining_of(char32_t c) {
    if (c == kTatweel || c == kZeroWidthJoiner) return Joining::Causing;
    if (is_transparent(c)) return Joining::Transparent;
    if (const Forms* f = forms_of(c)) return f->initial ? Joining::Dual : Joining::Right;
    return Joining::None;
}

bool joins_to_next(Joining j) {
    return j == Joining::Dual || j == Joining::Causing;
}
bool joins_to_previous(Joining j) {
    return j == Joining::Dual || j == Joining::Right || j == Joining::Causing;
}

std::vector<char32_t> decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        size_t len = c < 0x80           ? 1
                     : (c >> 5) == 0x6  ? 2
                     : (c >> 4) == 0xE  ? 3
                     : (c >> 3) == 0x1E ? 4
                                        : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            const unsigned char cc = s[i + k];
            if ((cc >> 6) != 0x2) {
                ok = false;
                len = k;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : kReplacement);
        i += len;
    }
    return out;
}

}  // namespace

std::string shape_arabic(std::string_view logical, const ArabicShapeOptions& options) {
    std::vector<char32_t> in;
    for (char32_t c : decode(logical)) {
        const bool haraka = (c >= kFirstHaraka && c <= kLastHaraka) || c == kSuperscriptAlef;
        if (haraka && !options.keep_tashkeel) continue;
        if (options.arabic_indic_digits && c >= '0' && c <= '9') c = kArabicIndicZero + (c - '0');
        in.push_back(c);
    }
    const size_t n = in.size();
    std::vector<Joining> joining(n);
    for (size_t i = 0; i < n; ++i) joining[i] = joining_of(in[i]);

    // The nearest neighbours that are not marks, which is what a letter joins with.
    auto previous = [&](size_t i) -> Joining {
        while (i-- > 0)
            if (joining[i] != Joining::Transparent) return joining[i];
        return Joining::None;
    };
    auto next_index = [&](size_t i) -> size_t {
        while (++i < n)
            if (joining[i] != Joining::Transparent) return i;
        return n;
    };

    std::string out;
    out.reserve(logical.size() + logical.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = in[i];
        const Forms* forms = forms_of(c);
        if (!forms) {
            append_utf8(out, c);
            continue;
        }
        const bool after = joins_to_next(previous(i));
        const size_t next = next_index(i);
        if (c == kLam && next < n) {
            if (const char32_t ligature = lam_alef_of(in[next])) {
                append_utf8(out, after ? ligature + 1 : ligature);
                // Marks between the two letters stay, after the ligature that carries them.
                for (size_t k = i + 1; k < next; ++k) append_utf8(out, in[k]);
                i = next;
                continue;
            }
        }
        const bool before =
            joins_to_next(joining[i]) && next < n && joins_to_previous(joining[next]);
        // A letter joined to neither side stays as it is: that already is its isolated form to
        // every renderer, and fonts draw it with the glyph their own shaping would choose.
        char32_t form = c;
        if (after && before)
            form = forms->medial;
        else if (after)
            form = forms->final;
        else if (before)
            form = forms->initial;
        append_utf8(out, form ? form : c);
    }
    return out;
}

}  // namespace wz
