// Level 31: praise the puppy exactly ten times, though its counter drops a press on the way.
#include <string>

#include "core/level_script.h"
#include "platform/ui/text.h"

namespace wz::game {

class Level31 : public ComponentOf<Level31, LevelScript> {
public:
    static constexpr float kPassDelay = 0.8f;
    static constexpr int kPraiseNeeded = 10;
    // From this press on the counter shows one less than was pressed: trust it and you stop
    // at eleven.
    static constexpr int kCounterSlipsFrom = 8;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<Text> numText;
    int clickNum = 0;

    void start() override { StartContract(); }

    void OnPraiseButtonClick() {
        ++clickNum;
        show_count(clickNum < kCounterSlipsFrom ? clickNum : clickNum - 1);
    }

    void OnPassButtonClick() {
        if (clickNum == kPraiseNeeded) {
            Correct();
            return;
        }
        Wrong();
        clickNum = 0;
        show_count(0);
    }

    void Correct() { CanonicalCorrect(correct.get(), kPassDelay); }
    // The wrong feedback has no latch of its own: a pass raises the input mask first.
    void Wrong() { ShowWrong(wrong.get()); }

private:
    void show_count(int shown) {
        if (Text* t = numText.get()) t->set_text(std::to_string(shown));
    }
};

void register_Level31(TypeRegistry& r) {
    r.add<Level31>("Level31")
        .base<LevelScript>()
        .field("correct", &Level31::correct)
        .field("wrong", &Level31::wrong)
        .field("numText", &Level31::numText)
        .field("clickNum", &Level31::clickNum)
        .handler("OnPraiseButtonClick", &Level31::OnPraiseButtonClick)
        .handler("OnPassButtonClick", &Level31::OnPassButtonClick)
        .handler("Correct", &Level31::Correct)
        .handler("Wrong", &Level31::Wrong);
}

}  // namespace wz::game
