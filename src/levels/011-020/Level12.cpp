// Level 12: if 1 = 10, 2 = 20, 3 = 30 and 4 = 40, then 10 is simply 1.
#include "core/level_script.h"
#include "localization/language_key.h"
#include "localization/language_manager.h"
#include "platform/ui/text.h"
#include "ui/ui_manager.h"

namespace wz::game {

class Level12 : public ComponentOf<Level12, LevelScript> {
public:
    static constexpr float kPassDelay = 0.8f;
    // The Arabic riddle goes in once the label has taken its table text and style.
    static constexpr float kArabicQuestionDelay = 0.02f;
    // The largest the riddle is drawn; it shrinks to stay above the board.
    static constexpr float kArabicQuestionSize = 66;
    // The riddle with the digits the board and the answer buttons show, as every Arabic text
    // of the game writes them. The numbers stand in reading order: our labels order
    // right-to-left lines themselves, so the digits must not come pre-reversed for a mirror as
    // they would for a renderer that cannot. Each equation is held together by non-breaking
    // spaces, so a line never ends inside one.
    static constexpr const char* kArabicQuestion =
        "إذا كان 1\u00a0=\u00a010 ، 2\u00a0=\u00a020 ، 3\u00a0=\u00a030 ، 4\u00a0=\u00a040 .... ، "
        "عندئذ 10\u00a0=\u00a0كم؟";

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
        set_label_size(*q, kArabicQuestionSize);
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
