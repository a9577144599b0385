// ArReverse: the mirror fix every Arabic label, hint and pass message goes through.
#include "localization/ar_reverse.h"

#include "localization/language_manager.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/ui_manager.h"

namespace wz::game {

// Turned this far about y, a label faces away: the mirror the Arabic labels are seen through.
constexpr float kMirrorTurn = 180;

void ArReverse::FixArText(Text* arText) {
    if (!arText || LanguageManager::language != TextLanguage::Arabic) return;
    RectTransform& rect = arText->rect_transform();
    const Vec3 euler = rect.local_euler();
    rect.set_local_euler({euler.x, kMirrorTurn, euler.z});
    if (const UIManager* ui = UIManager::instance.get()) arText->font = ui->arReverseFont;
}

void ArReverse::start() {
    if (!instance) instance = this;
}

void ArReverse::on_destroy() {
    if (instance.get() == this) instance.reset();
}

void ArReverse::ResetClassState() {
    instance.reset();
}

void register_ar_reverse_type(TypeRegistry& r) {
    r.add<ArReverse>("ArReverse")
        .field("tashkeel", &ArReverse::tashkeel)
        .field("hinduNumbers", &ArReverse::hinduNumbers)
        .field("questionText", &ArReverse::questionText);
}

}  // namespace wz::game
