// Level 68: the calendar says the last day of 2018 and the clock strikes midnight: it is 2019
// now. The keypad has no OK key: the key pressed after the fourth digit tries the year.
#include <string>
#include <vector>

#include "core/level_script.h"
#include "platform/base/log.h"
#include "platform/ui/text.h"

namespace wz::game {

class Level68 : public ComponentOf<Level68, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    static constexpr int kDigits = 4;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    std::vector<Ref<Text>> inputTexts;
    int clickNum = -1;  // the digit slot written last
    std::string answer = "2019";

    void start() override { StartContract(); }

    // Each key hands over what it shows.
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

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true); }
    // No latch test: once passed, the input mask keeps the keypad from getting here.
    void Wrong() { ShowWrong(wrong.get()); }
};

void register_Level68(TypeRegistry& r) {
    r.add<Level68>("Level68")
        .base<LevelScript>()
        .field("correct", &Level68::correct)
        .field("wrong", &Level68::wrong)
        .field("inputTexts", &Level68::inputTexts)
        .field("clickNum", &Level68::clickNum)
        .field("answer", &Level68::answer)
        .handler("OnInputButtonClick", &Level68::OnInputButtonClick)
        .handler("CheckInputAnswer", &Level68::CheckInputAnswer)
        .handler("Correct", &Level68::Correct);
}

}  // namespace wz::game
