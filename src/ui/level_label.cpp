// The level label's word per language, with the fonts and sizes that make each one fit.
#include "ui/level_label.h"

namespace wz::game {
namespace {

// A language has a size here only if its case below returns one; the others leave the size empty.
constexpr float kJapaneseSize = 60;
constexpr float kKoreanSize = 53;
constexpr float kRomanianSize = 50;
constexpr float kRussianSize = 50;
constexpr float kRussianLongSize = 42;
// Compared with the classic counter: 99 still gives size 50, 100 gives 42.
constexpr int kRussianLongFrom = 100;
constexpr float kThaiSize = 49;
constexpr float kTurkishSize = 53;
constexpr float kUkrainianSize = 50;
constexpr float kVietnameseSize = 55;

}  // namespace

// Builds a description and touches no label. ResetLevelData applies it, and an empty font or size
// there leaves the label's current one in place.
LevelLabelStyle level_label(TextLanguage language, bool hindi, int level_num, int classic_level) {
    const std::string n = std::to_string(level_num);
    switch (language) {
        // Logical order: the engine lays the word out right to left with the number after it.
        case TextLanguage::Arabic:
            // Returned unshaped; ResetLevelData passes it through shape_arabic before display.
            return {"المستوى " + n, {}, {}};
        case TextLanguage::Chinese:
        case TextLanguage::ChineseSimplified:
            return {"第 " + n + " 关", {}, {}};
        case TextLanguage::ChineseTraditional:
            return {"第 " + n + " 關", {}, {}};
        case TextLanguage::French:
            return {"NIVEAU " + n, {}, {}};
        case TextLanguage::Japanese:
            return {"レベル " + n, LabelFont::Arial, kJapaneseSize};
        case TextLanguage::Korean:
            return {"레벨 " + n, LabelFont::Arial, kKoreanSize};
        case TextLanguage::Polish:
            return {"POZIOM " + n, {}, {}};
        case TextLanguage::Portuguese:
            return {"FASE " + n, {}, {}};
        case TextLanguage::Romanian:
            return {"NIVELUL " + n, LabelFont::Arial, kRomanianSize};
        case TextLanguage::Russian:
            // The number shown and the number that picks the size can differ: challenge level 3
            // with the classic counter at 120 reads "УРОВЕНЬ 3" at size 42.
            return {"УРОВЕНЬ " + n, LabelFont::Arial,
                    classic_level >= kRussianLongFrom ? kRussianLongSize : kRussianSize};
        case TextLanguage::Spanish:
            return {"NIVEL " + n, {}, {}};
        case TextLanguage::Thai:
            return {"เลเวล " + n, LabelFont::Thai, kThaiSize};
        case TextLanguage::Turkish:
            return {"SEVİYE " + n, LabelFont::Arial, kTurkishSize};
        case TextLanguage::Ukrainian:
            return {"РІВЕНЬ " + n, LabelFont::Arial, kUkrainianSize};
        case TextLanguage::Vietnamese:
            return {"MÀN " + n, LabelFont::Arial, kVietnameseSize};
        case TextLanguage::Unknown:
            // The flag counts only under Unknown; with any other language it is ignored.
            if (hindi) return {"लेवल " + n, {}, {}};
            break;
        default:
            break;
    }
    // Reached by break, from Unknown without Hindi and from languages with no case above: level 12
    // gives "LEVEL 12".
    return {"LEVEL " + n, {}, {}};
}

}  // namespace wz::game
