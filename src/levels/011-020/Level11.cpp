// Level 11: how many eggs does the rooster lay? Count down to the only honest answer, zero.
#include "core/level_script.h"
#include "toolkit/counter_pad.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace wz::game {

class Level11 : public ComponentOf<Level11, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<Text> numberText;
    Ref<Button> addButton;
    Ref<Button> subButton;
    Ref<Button> okButton;
    Ref<Button> deleteButton;
    int number = 1;

    void awake() override {
        counter_pad_rewire(addButton.get(), this, &Level11::OnAddButtonClick);
        counter_pad_rewire(subButton.get(), this, &Level11::OnSubButtonClick);
        counter_pad_rewire(deleteButton.get(), this, &Level11::OnDeleteButtonClick);
        counter_pad_rewire(okButton.get(), this, &Level11::OnOkButtonClick);
    }

    void start() override {
        counter_pad_show(numberText.get(), number);
        // This level keeps whatever latch its layout came with.
        StartContract(true, /*clear_latch=*/false);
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
        if (number != 0)
            Wrong();
        else
            Correct();
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
    void Wrong() { CanonicalWrong(wrong.get()); }
};

void register_Level11(TypeRegistry& r) {
    r.add<Level11>("Level11")
        .base<LevelScript>()
        .field("correct", &Level11::correct)
        .field("wrong", &Level11::wrong)
        .field("numberText", &Level11::numberText)
        .field("addButton", &Level11::addButton)
        .field("subButton", &Level11::subButton)
        .field("okButton", &Level11::okButton)
        .field("deleteButton", &Level11::deleteButton)
        .field("number", &Level11::number)
        .handler("OnAddButtonClick", &Level11::OnAddButtonClick)
        .handler("OnSubButtonClick", &Level11::OnSubButtonClick)
        .handler("OnDeleteButtonClick", &Level11::OnDeleteButtonClick)
        .handler("OnOkButtonClick", &Level11::OnOkButtonClick)
        .handler("Correct", &Level11::Correct)
        .handler("Wrong", &Level11::Wrong);
}

}  // namespace wz::game
