// Level 116: the sign reads 666, but it hangs upside down: the number on it is 999.
#include <string>
#include <vector>

#include "core/level_script.h"
#include "platform/base/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace wz::game {

class Level116 : public ComponentOf<Level116, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    std::vector<Ref<Text>> inputTexts;
    Ref<Button> OkBtn;
    int clickNum = 0;  // the next display box to write
    std::string answer = "999";

    void start() override {
        if (!StartContract()) return;
        if (Button* ok = OkBtn.get()) {
            ok->on_click.remove_all_listeners();
            ok->on_click.add_listener([this] { CheckInputAnswer(); }, this);
        }
    }

    // Each key hands over what it shows; once the boxes are full further keys are ignored.
    void OnInputButtonClick(const std::string& s) {
        if (clickNum >= int(inputTexts.size())) return;
        if (Text* box = inputTexts[size_t(clickNum)].get()) box->set_text(s);
        ++clickNum;
    }

    void CheckInputAnswer() {
        std::string typed;
        for (const Ref<Text>& box : inputTexts)
            if (const Text* t = box.get()) typed += t->text;
        Log::info(typed);
        if (typed == answer && !isPassed)
            Correct();
        else
            Wrong();
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }

    // The boxes are wiped for another go.
    void Wrong() {
        for (const Ref<Text>& box : inputTexts)
            if (Text* t = box.get()) t->set_text("");
        clickNum = 0;
        ShowWrong(wrong.get());
    }
};

void register_Level116(TypeRegistry& r) {
    r.add<Level116>("Level116")
        .base<LevelScript>()
        .field("correct", &Level116::correct)
        .field("wrong", &Level116::wrong)
        .field("inputTexts", &Level116::inputTexts)
        .field("OkBtn", &Level116::OkBtn)
        .field("clickNum", &Level116::clickNum)
        .field("answer", &Level116::answer)
        .handler("OnInputButtonClick", &Level116::OnInputButtonClick)
        .handler("CheckInputAnswer", &Level116::CheckInputAnswer)
        .handler("Correct", &Level116::Correct)
        .handler("Wrong", &Level116::Wrong);
}

}  // namespace wz::game
