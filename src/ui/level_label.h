// The play screen's level label in each language: its word, and where needed its font and size.
#pragma once

#include <optional>
#include <string>

#include "localization/text_language.h"
#include "platform/base/math.h"

namespace wz::game {

// Which of the shell's fallback fonts a label switches to.
enum class LabelFont { Arial, Thai };

struct LevelLabelStyle {
    std::string text;
    std::optional<LabelFont> font;
    std::optional<float> size;
};

// The label for `level_num`. `hindi` is whether an Unknown language is Hindi (the device
// locale), `classic_level` the classic counter, which picks the smaller Russian size from
// level 100 on in every mode.
LevelLabelStyle level_label(TextLanguage language, bool hindi, int level_num, int classic_level);

}  // namespace wz::game
