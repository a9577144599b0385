// The four-digit keypad without an OK key that several levels are answered with: the key
// pressed after the fourth digit tries the code, and a wrong code clears the display.
#pragma once

#include <string>
#include <vector>

#include "core/level_script.h"
#include "platform/base/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

namespace wz::game {

// A level script answered with the keypad: its digit boxes, the code and the count of boxes
// written are the level's own fields, under the names the layouts bind; each key passes the
// text it shows. The level sets its code (the layout may too).
template <class Level>
class CodeKeypadLevel : public ComponentOf<Level, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    static constexpr int kDigits = 4;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    std::vector<Ref<Text>> inputTexts;
    int clickNum = -1;  // the digit box written last
    std::string answer;

    void start() override { this->StartContract(); }

    void OnInputButtonClick(const std::string& s) {
        ++clickNum;
        if (clickNum == kDigits) {
            CheckInputAnswer();
            return;
        }
        if (clickNum < int(inputTexts.size()))
            if (Text* box = inputTexts[size_t(clickNum)].get()) box->set_text(s);
    }

    void CheckInputAnswer() {
        std::string typed;
        for (const Ref<Text>& box : inputTexts)
            if (const Text* t = box.get()) typed += t->text;
        Log::info(typed);
        if (typed == answer) {
            Correct();
            return;
        }
        Wrong();
        for (const Ref<Text>& box : inputTexts)
            if (Text* t = box.get()) t->set_text("");
        clickNum = -1;
    }

    void Correct() {
        this->CanonicalCorrect(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }
    // No latch test: once passed, the input mask keeps the keypad from getting here.
    void Wrong() { this->ShowWrong(wrong.get()); }
};

// Registers the keypad's fields and handlers on the level's type.
template <class Level, class Builder>
Builder& register_code_keypad(Builder& type) {
    using Base = CodeKeypadLevel<Level>;
    return type.field("correct", static_cast<Ref<GameObject> Level::*>(&Base::correct))
        .field("wrong", static_cast<Ref<GameObject> Level::*>(&Base::wrong))
        .field("inputTexts", static_cast<std::vector<Ref<Text>> Level::*>(&Base::inputTexts))
        .field("clickNum", static_cast<int Level::*>(&Base::clickNum))
        .field("answer", static_cast<std::string Level::*>(&Base::answer))
        .handler("OnInputButtonClick",
                 static_cast<void (Level::*)(const std::string&)>(&Base::OnInputButtonClick))
        .handler("CheckInputAnswer", static_cast<void (Level::*)()>(&Base::CheckInputAnswer))
        .handler("Correct", static_cast<void (Level::*)()>(&Base::Correct));
}

}  // namespace wz::game
