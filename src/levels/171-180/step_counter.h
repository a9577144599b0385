// The step counter of levels 171 and 172: a number that the left and right buttons step down
// and up, a clear button and OK, which checks the number against the level's answer.
#pragma once

#include <string>

#include "gesture_level.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace wz::game {

// The level gives kAnswer. The count never goes below 0 and has no top, so the display shows
// whatever a patient player taps up to.
template <class Level>
class StepCounterLevel : public GestureLevel<Level> {
public:
    Ref<Text> num;
    Ref<Button> OkBtn;
    Ref<Button> deleteBtn;
    int _num = 0;

    void onLBtnClk() {
        if (this->isPassed) return;
        if (_num > 0) --_num;
        Show();
    }
    void onRBtnClk() {
        if (this->isPassed) return;
        ++_num;
        Show();
    }
    void onClearBtnClk() {
        if (this->isPassed) return;
        _num = 0;
        Show();
    }
    void onEnterBtnClk() {
        if (this->isPassed) return;
        if (_num == Level::kAnswer)
            this->self().Correct();
        else
            this->self().Wrong();
    }

protected:
    // OK and clear do only this, whatever else the layout bound to them.
    void start() override {
        Show();
        Rewire(OkBtn.get(), &StepCounterLevel::onEnterBtnClk);
        Rewire(deleteBtn.get(), &StepCounterLevel::onClearBtnClk);
        GestureLevel<Level>::start();
    }

private:
    void Show() {
        if (Text* label = num.get()) label->set_text(std::to_string(_num));
    }
    void Rewire(Button* button, void (StepCounterLevel::*handler)()) {
        if (!button) return;
        button->on_click.remove_all_listeners();
        button->on_click.add_listener([this, handler] { (this->*handler)(); }, this);
    }
};

template <class Level, class Builder>
Builder& register_step_counter(Builder& type) {
    using Handler = void (Level::*)();
    register_gesture_level<Level>(type);
    return type.field("num", static_cast<Ref<Text> Level::*>(&Level::num))
        .field("OkBtn", static_cast<Ref<Button> Level::*>(&Level::OkBtn))
        .field("deleteBtn", static_cast<Ref<Button> Level::*>(&Level::deleteBtn))
        .field("_num", static_cast<int Level::*>(&Level::_num))
        .handler("onLBtnClk", static_cast<Handler>(&Level::onLBtnClk))
        .handler("onRBtnClk", static_cast<Handler>(&Level::onRBtnClk))
        .handler("onClearBtnClk", static_cast<Handler>(&Level::onClearBtnClk))
        .handler("onEnterBtnClk", static_cast<Handler>(&Level::onEnterBtnClk));
}

}  // namespace wz::game
