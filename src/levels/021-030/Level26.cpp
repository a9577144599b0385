// Level 26: a riddle with a counter: seventeen sheep, all but nine ran off; how many are left?
#include <string>

#include "core/level_script.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace wz::game {

class Level26 : public ComponentOf<Level26, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    // The counter shows two digits and wraps round at either end.
    static constexpr int kCounterMax = 99;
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
        rewire(addButton, &Level26::OnAddButtonClick);
        rewire(subButton, &Level26::OnSubButtonClick);
        rewire(deleteButton, &Level26::OnDeleteButtonClick);
        rewire(okButton, &Level26::OnOkButtonClick);
    }

    void start() override {
        show_number();
        StartContract();
    }

    void OnAddButtonClick() {
        number = number >= kCounterMax ? 0 : number + 1;
        show_number();
    }
    void OnSubButtonClick() {
        number = number <= 0 ? kCounterMax : number - 1;
        show_number();
    }
    void OnDeleteButtonClick() {
        number = 0;
        show_number();
    }
    void OnOkButtonClick() {
        if (number == kAnswer)
            Correct();
        else
            Wrong();
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
    void Wrong() { CanonicalWrong(wrong.get()); }

private:
    void rewire(const Ref<Button>& ref, void (Level26::*handler)()) {
        Button* b = ref.get();
        if (!b) return;
        b->on_click.remove_all_listeners();
        b->on_click.add_listener([this, handler] { (this->*handler)(); }, this);
    }

    void show_number() {
        if (Text* t = numberText.get()) t->set_text(std::to_string(number));
    }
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
