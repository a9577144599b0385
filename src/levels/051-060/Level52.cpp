// Level 52: the safe's code is the time on the wall clock. The keypad has no OK key: the key
// pressed after the fourth digit tries the code.
#include <string>
#include <vector>

#include "core/level_script.h"
#include "platform/base/log.h"
#include "platform/ui/text.h"

namespace wz::game {

class Level52 : public ComponentOf<Level52, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    static constexpr int kDigits = 4;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    std::vector<Ref<Text>> inputTexts;
    int clickNum = -1;  // the display box written last
    std::string answer = "3907";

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

void register_Level52(TypeRegistry& r) {
    r.add<Level52>("Level52")
        .base<LevelScript>()
        .field("correct", &Level52::correct)
        .field("wrong", &Level52::wrong)
        .field("inputTexts", &Level52::inputTexts)
        .field("clickNum", &Level52::clickNum)
        .field("answer", &Level52::answer)
        .handler("OnInputButtonClick", &Level52::OnInputButtonClick)
        .handler("CheckInputAnswer", &Level52::CheckInputAnswer)
        .handler("Correct", &Level52::Correct);
}

}  // namespace wz::game
