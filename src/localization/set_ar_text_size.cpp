// SetArTextSize: the Arabic size of the level on screen, set a moment after the label shows.
#include "localization/set_ar_text_size.h"

#include <cmath>

#include "core/game_manager.h"
#include "flow/cha_level_manager.h"
#include "flow/level_manager.h"
#include "localization/language_key.h"
#include "localization/language_manager.h"
#include "platform/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

namespace wz::game {
namespace {

// The label is sized this long after it shows, once whatever shows it has filled it.
constexpr float kSizeDelay = 0.02f;
// Challenge sets whose levels have entries, and how their keys are told from classic levels.
constexpr int kSizedChallengeSets = 3;
constexpr int kChallengeKeyOffset = 200;

}  // namespace

std::optional<int> SetArTextSize::level_key() {
    const GameMode mode = GameManager::gameMode;
    if (mode == GameMode::Classic) return LevelManager::curLevelNum;
    const int set = challenge_set(mode);
    if (set >= 1 && set <= kSizedChallengeSets)
        return ChaLevelManager::CurLevelNum(set) + kChallengeKeyOffset;
    return std::nullopt;
}

Text* SetArTextSize::label() const {
    return game_object()->get_component<Text>();
}

void SetArTextSize::on_enable() {
    pending_ = engine()->timers().after(
        kSizeDelay, [this] { SetFontSize(); }, this);
}

void SetArTextSize::on_disable() {
    if (Engine* e = engine()) e->timers().cancel(pending_);
    Text* text = label();
    if (!captured_ || !text) return;
    if (LanguageManager::language == TextLanguage::Arabic) set_label_size(*text, float(initSize));
}

void SetArTextSize::SetFontSize() {
    if (LanguageManager::language != TextLanguage::Arabic) return;
    Text* text = label();
    if (!text) return;
    initSize = int(std::lround(text->best_fit ? text->best_fit_max : text->font_size));
    captured_ = true;
    const std::optional<int> key = level_key();
    if (!key) return;
    for (const Vec2& entry : lvs)
        if (int(std::lround(entry.x)) == *key) set_label_size(*text, entry.y);
}

void register_set_ar_text_size_type(TypeRegistry& r) {
    r.add<SetArTextSize>("SetArTextSize")
        .field("lvs", &SetArTextSize::lvs)
        .field("initSize", &SetArTextSize::initSize)
        .handler("SetFontSize", &SetArTextSize::SetFontSize);
}

}  // namespace wz::game
