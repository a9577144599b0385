// Arabic shaping for lines built in code: each letter in its joined form, kept in logical order.
#pragma once

#include <string>
#include <string_view>

namespace wz {

struct ArabicShapeOptions {
    // Keep the vowel marks (harakat); without them the line reads as everyday print does.
    bool keep_tashkeel = true;
    // Write 0-9 as the Arabic-Indic digits (U+0660-U+0669).
    bool arabic_indic_digits = false;
};

// Turns a logical-order Arabic line into display form: every joined letter becomes the
// presentation form (initial, medial or final) its neighbours call for, lam followed by alef
// becomes the lam-alef ligature, and everything else (letters standing alone, which are their
// own isolated form, marks, digits, Latin) passes through unchanged.
//
// The result stays in logical order, on purpose. The engine's labels take logical text and every
// renderer orders right-to-left runs itself (presentation forms are still right-to-left letters
// to the bidi algorithm), so the line reads correctly in each state a label can be in: upright in
// any font, and turned about y in the mirror font, which the renderer draws pre-mirrored. It also
// wraps in reading order. A visual-order result would be reversed a second time by the renderer,
// and its wrapped lines would come out last line first.
//
// Shaping is idempotent: a shaped line holds no letters left to join, so shaping it again gives
// it back unchanged.
std::string shape_arabic(std::string_view logical, const ArabicShapeOptions& options = {});

}  // namespace wz
