// The two-digit number pad several levels answer with: plus, minus, clear and OK.
#pragma once

#include <string>
#include <utility>

#include "core/level_script.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace wz::game {

// The display has room for two digits, so the count runs round at either end.
inline constexpr int kCounterPadMax = 99;

inline int counter_pad_up(int number) {
    return number >= kCounterPadMax ? 0 : number + 1;
}
inline int counter_pad_down(int number) {
    return number <= 0 ? kCounterPadMax : number - 1;
}

inline void counter_pad_show(Text* label, int number) {
    if (label) label->set_text(std::to_string(number));
}

// The pad's buttons do only what the level says, whatever the layout bound to them; the
// listener goes with the level.
template <class Level>
void counter_pad_rewire(Button* button, Level* level, void (Level::*handler)()) {
    if (!button) return;
    button->on_click.remove_all_listeners();
    button->on_click.add_listener([level, handler] { (level->*handler)(); }, level);
}

// A level script answered with the pad: its display and buttons are the level's own fields and
// plus, minus and clear its own handlers, under the names the layouts bind. The level says what
// OK means (OnOkButtonClick) and shows the number when it starts; the pad wires itself as the
// level wakes.
// The pad is part of the script's one line of bases, so the registry and the buttons can hold
// its handlers as handlers of the level.
template <class Level>
class CounterPadLevel : public ComponentOf<Level, LevelScript> {
public:
    Ref<Text> numberText;
    Ref<Button> addButton;
    Ref<Button> subButton;
    Ref<Button> okButton;
    Ref<Button> deleteButton;
    int number = 1;

    void OnAddButtonClick() { SetNumber(counter_pad_up(number)); }
    void OnSubButtonClick() { SetNumber(counter_pad_down(number)); }
    void OnDeleteButtonClick() { SetNumber(0); }

protected:
    void awake() override { WirePad(); }

    void WirePad() {
        using Handler = void (Level::*)();
        Level* level = static_cast<Level*>(this);
        const std::pair<Button*, Handler> keys[] = {
            {addButton.get(), &Level::OnAddButtonClick},
            {subButton.get(), &Level::OnSubButtonClick},
            {deleteButton.get(), &Level::OnDeleteButtonClick},
            {okButton.get(), &Level::OnOkButtonClick},
        };
        for (const auto& [button, handler] : keys) counter_pad_rewire(button, level, handler);
    }
    void ShowNumber() const { counter_pad_show(numberText.get(), number); }
    void SetNumber(int n) {
        number = n;
        ShowNumber();
    }
};

// Registers the pad's fields and handlers, OK included, on the level's type.
template <class Level, class Builder>
Builder& register_counter_pad(Builder& type) {
    using Handler = void (Level::*)();
    using ButtonField = Ref<Button> Level::*;
    return type.field("numberText", static_cast<Ref<Text> Level::*>(&Level::numberText))
        .field("addButton", static_cast<ButtonField>(&Level::addButton))
        .field("subButton", static_cast<ButtonField>(&Level::subButton))
        .field("okButton", static_cast<ButtonField>(&Level::okButton))
        .field("deleteButton", static_cast<ButtonField>(&Level::deleteButton))
        .field("number", static_cast<int Level::*>(&Level::number))
        .handler("OnAddButtonClick", static_cast<Handler>(&Level::OnAddButtonClick))
        .handler("OnSubButtonClick", static_cast<Handler>(&Level::OnSubButtonClick))
        .handler("OnDeleteButtonClick", static_cast<Handler>(&Level::OnDeleteButtonClick))
        .handler("OnOkButtonClick", static_cast<Handler>(&Level::OnOkButtonClick));
}

// A riddle answered with the pad: OK at the level's kAnswer is right and passes after its
// kPassDelay, any other number gets the wrong feedback. The level adds only its scene.
template <class Level>
class CounterAnswerLevel : public CounterPadLevel<Level> {
public:
    Ref<GameObject> correct;
    Ref<GameObject> wrong;

    void start() override {
        this->ShowNumber();
        this->StartContract();
    }

    void OnOkButtonClick() {
        if (this->number == Level::kAnswer)
            Correct();
        else
            Wrong();
    }

    void Correct() { this->CanonicalCorrect(correct.get(), Level::kPassDelay); }
    void Wrong() { this->CanonicalWrong(wrong.get()); }
};

// Registers the pad and the answer's fields and handlers on the level's type.
template <class Level, class Builder>
Builder& register_counter_answer(Builder& type) {
    using Handler = void (Level::*)();
    using ObjectField = Ref<GameObject> Level::*;
    return register_counter_pad<Level>(type)
        .field("correct", static_cast<ObjectField>(&Level::correct))
        .field("wrong", static_cast<ObjectField>(&Level::wrong))
        .handler("Correct", static_cast<Handler>(&Level::Correct))
        .handler("Wrong", static_cast<Handler>(&Level::Wrong));
}

}  // namespace wz::game
