// Level 26: a riddle with a counter: seventeen sheep, all but nine ran off; how many are left?
#include <string>

#include "core/level_script.h"
#include "toolkit/counter_pad.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace wz::game {

class Level26 : public ComponentOf<Level26, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    static constexpr int kAnswer = 9;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<Text> numberText;
    Ref<Button> addButton;
    Ref<Button> subButton;
    Ref<Button> deleteButton;
    Ref<Button> okButton;
    int number = 1;

    // The counter's buttons do only what this script says, whatever the layout bound.
    void awake() override {
        counter_pad_rewire(addButton.get(), this, &Level26::OnAddButtonClick);
        counter_pad_rewire(subButton.get(), this, &Level26::OnSubButtonClick);
        counter_pad_rewire(deleteButton.get(), this, &Level26::OnDeleteButtonClick);
        counter_pad_rewire(okButton.get(), this, &Level26::OnOkButtonClick);
    }

    void start() override {
        counter_pad_show(numberText.get(), number);
        StartContract();
    }

    void OnAddButtonClick() {
        number = counter_pad_up(number);
        counter_pad_show(numberText.get(), number);
    }
    void OnSubButtonClick() {
        number = counter_pad_down(number);
        counter_pad_show(numberText.get(), number);
    }
    void OnDeleteButtonClick() {
        number = 0;
        counter_pad_show(numberText.get(), number);
    }
    void OnOkButtonClick() {
        if (number == kAnswer)
            Correct();
        else
            Wrong();
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
    void Wrong() { CanonicalWrong(wrong.get()); }
};

void register_Level26(TypeRegistry& r) {
    r.add<Level26>("Level26")
        .base<LevelScript>()
        .field("correct", &Level26::correct)
        .field("wrong", &Level26::wrong)
        .field("numberText", &Level26::numberText)
        .field("addButton", &Level26::addButton)
        .field("subButton", &Level26::subButton)
        .field("deleteButton", &Level26::deleteButton)
        .field("okButton", &Level26::okButton)
        .field("number", &Level26::number)
        .handler("OnAddButtonClick", &Level26::OnAddButtonClick)
        .handler("OnSubButtonClick", &Level26::OnSubButtonClick)
        .handler("OnDeleteButtonClick", &Level26::OnDeleteButtonClick)
        .handler("OnOkButtonClick", &Level26::OnOkButtonClick)
        .handler("Correct", &Level26::Correct)
        .handler("Wrong", &Level26::Wrong);
}

}  // namespace wz::game
