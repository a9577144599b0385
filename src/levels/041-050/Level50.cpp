// Level 50: write eighty thousand and twenty-one in figures on the cheque: 80021, not 8000021.
#include <string>

#include "core/level_script.h"
#include "core/object_names.h"
#include "localization/language_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace wz::game {

class Level50 : public ComponentOf<Level50, LevelScript> {
public:
    static constexpr int kAnswer = 80021;
    // What an Arabic keyboard types; the game itself never shows these digits.
    static constexpr const char* kArabicAnswer = "٨٠٠٢١";  // typed, not shown
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    // The figures written out in ink once they are right.
    Ref<GameObject> rightAnswer;
    Ref<InputField> inputField;
    Ref<Button> OkBtn;

    void start() override {
        if (!StartContract()) return;
        // The layout's own listeners stay.
        if (Button* ok = OkBtn.get()) ok->on_click.add_listener([this] { OnSubmitButtonClick(); }, this);
    }

    void OnSubmitButtonClick() {
        InputField* field = inputField.get();
        if (!field || field->text.empty()) return;
        if (IsRight(field->text))
            Correct();
        else
            Wrong();
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        if (GameObject* figures = rightAnswer.get()) figures->set_active(true);
        Succeed(correct.get(), kPassDelay);
    }

    // A wrong answer is wiped off the cheque for another go.
    void Wrong() {
        ShowWrong(wrong.get());
        if (InputField* field = inputField.get()) field->clear();
    }

private:
    // Text that is no whole number, or one past what an int holds, is simply a wrong answer.
    static bool IsRight(const std::string& text) {
        if (LanguageManager::language == TextLanguage::Arabic && text == kArabicAnswer)
            return true;
        const auto value = parse_int(text);
        return value && *value == kAnswer;
    }
};

void register_Level50(TypeRegistry& r) {
    r.add<Level50>("Level50")
        .base<LevelScript>()
        .field("correct", &Level50::correct)
        .field("wrong", &Level50::wrong)
        .field("rightAnswer", &Level50::rightAnswer)
        .field("inputField", &Level50::inputField)
        .field("OkBtn", &Level50::OkBtn)
        .handler("OnSubmitButtonClick", &Level50::OnSubmitButtonClick)
        .handler("Correct", &Level50::Correct)
        .handler("Wrong", &Level50::Wrong);
}

}  // namespace wz::game
