// Level 17: ten hours after ten o'clock the clock shows eight, not twenty.
#include "core/level_script.h"
#include "toolkit/counter_pad.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace wz::game {

class Level17 : public ComponentOf<Level17, LevelScript> {
public:
    static constexpr float kPassDelay = 2.f;
    static constexpr int kAnswer = 8;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    // The working, shown beside the tick so the player sees why eight is right.
    Ref<GameObject> tips;
    Ref<Text> numberText;
    Ref<Button> addButton;
    Ref<Button> subButton;
    Ref<Button> okButton;
    Ref<Button> deleteButton;
    int number = 1;

    void awake() override {
        counter_pad_rewire(addButton.get(), this, &Level17::OnAddButtonClick);
        counter_pad_rewire(subButton.get(), this, &Level17::OnSubButtonClick);
        counter_pad_rewire(deleteButton.get(), this, &Level17::OnDeleteButtonClick);
        counter_pad_rewire(okButton.get(), this, &Level17::OnOkButtonClick);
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

    void Correct() {
        if (!CanonicalCorrect(correct.get(), kPassDelay)) return;
        if (GameObject* t = tips.get()) t->set_active(true);
    }
    void Wrong() { CanonicalWrong(wrong.get()); }
};

void register_Level17(TypeRegistry& r) {
    r.add<Level17>("Level17")
        .base<LevelScript>()
        .field("correct", &Level17::correct)
        .field("wrong", &Level17::wrong)
        .field("tips", &Level17::tips)
        .field("numberText", &Level17::numberText)
        .field("addButton", &Level17::addButton)
        .field("subButton", &Level17::subButton)
        .field("okButton", &Level17::okButton)
        .field("deleteButton", &Level17::deleteButton)
        .field("number", &Level17::number)
        .handler("OnAddButtonClick", &Level17::OnAddButtonClick)
        .handler("OnSubButtonClick", &Level17::OnSubButtonClick)
        .handler("OnDeleteButtonClick", &Level17::OnDeleteButtonClick)
        .handler("OnOkButtonClick", &Level17::OnOkButtonClick)
        .handler("Correct", &Level17::Correct)
        .handler("Wrong", &Level17::Wrong);
}

}  // namespace wz::game
