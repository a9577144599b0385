// Level 12: if 1 = 10, 2 = 20, 3 = 30 and 4 = 40, then 10 is simply 1.
#include "core/level_script.h"
#include "localization/language_manager.h"
#include "platform/ui/text.h"
#include "ui/ui_manager.h"

namespace wz::game {

class Level12 : public ComponentOf<Level12, LevelScript> {
public:
    static constexpr float kPassDelay = 0.8f;
    // The Arabic riddle goes in once the label has taken its table text and style.
    static constexpr float kArabicQuestionDelay = 0.02f;
    static constexpr float kArabicQuestionSize = 66;
    // The riddle with Eastern Arabic digits. The numbers stand in reading order (ten is
    // "١٠"): our labels order right-to-left lines themselves, so the digits must not come
    // pre-reversed for a mirror as they would for a renderer that cannot. Each equation is
    // held together by non-breaking spaces, so a line never ends inside one.
    static constexpr const char* kArabicQuestion =
        "إذا كان ١\u00a0=\u00a0١٠ ، ٢\u00a0=\u00a0٢٠ ، ٣\u00a0=\u00a0٣٠ ، ٤\u00a0=\u00a0٤٠ .... ، "
        "عندئذ ١٠\u00a0=\u00a0كم؟";

    Ref<GameObject> correct;
    Ref<Text> questionText;

    void start() override {
        if (LanguageManager::language == TextLanguage::Arabic)
            After(kArabicQuestionDelay, [this] { ShowArabicQuestion(); });
        StartContract();
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
    // A wrong pick is always answered, even after the pass.
    void Wrong(GameObject* wrong) { ShowWrong(wrong); }

private:
    void ShowArabicQuestion() {
        Text* q = questionText.get();
        if (!q) return;
        q->set_text(kArabicQuestion);
        q->best_fit = false;
        q->font_size = kArabicQuestionSize;
        // Arabic labels are turned about y and drawn in the mirror font, which reads right
        // through that turn.
        Vec3 euler = q->rect_transform().local_euler();
        q->rect_transform().set_local_euler({euler.x, 180, euler.z});
        if (UIManager* ui = UIManager::instance.get()) q->font = ui->arReverseFont;
    }
};

void register_Level12(TypeRegistry& r) {
    r.add<Level12>("Level12")
        .base<LevelScript>()
        .field("correct", &Level12::correct)
        .field("questionText", &Level12::questionText)
        .handler("Correct", &Level12::Correct)
        .handler("Wrong", &Level12::Wrong);
}

}  // namespace wz::game
