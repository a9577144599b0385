// Level 135: no three of the odd balls add up to ten, but the 9 is a 6 lying upside down.
#include <string>
#include <vector>

#include "core/level_script.h"
#include "platform/ui/text.h"

namespace wz::game {

class Level135 : public ComponentOf<Level135, LevelScript> {
public:
    static constexpr int kPicks = 3;
    static constexpr int kTarget = 10;
    static constexpr float kCheckDelay = 0.1f;
    static constexpr float kPassDelay = 1.f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    std::vector<Ref<GameObject>> indexObjects;  // the order marks the balls' buttons show
    int clickNum = 0;                           // picks so far
    int addNum = 0;                             // sum of the picked values

    void start() override { StartContract(); }

    // A ball's button calls this with its value, then OnButtonClick with its mark's label.
    void OnNumAdd(int num) { addNum += num; }

    void OnButtonClick(Text* numText) {
        ++clickNum;
        if (numText) numText->set_text(std::to_string(clickNum));
        if (clickNum == kPicks) After(kCheckDelay, [this] { CheckCorrect(); });
    }

    void CheckCorrect() {
        if (addNum == kTarget) {
            CanonicalCorrect(correct.get(), kPassDelay, PassBy::Timer);
            return;
        }
        clickNum = 0;
        addNum = 0;
        CanonicalWrong(wrong.get());
        // A frame later, so no mark a button shows in this frame stays up.
        After(0, [this] {
            for (const Ref<GameObject>& mark : indexObjects)
                if (GameObject* g = mark.get()) g->set_active(false);
        });
    }
};

void register_Level135(TypeRegistry& r) {
    r.add<Level135>("Level135")
        .base<LevelScript>()
        .field("correct", &Level135::correct)
        .field("wrong", &Level135::wrong)
        .field("indexObjects", &Level135::indexObjects)
        .field("clickNum", &Level135::clickNum)
        .field("addNum", &Level135::addNum)
        .handler("OnNumAdd", &Level135::OnNumAdd)
        .handler("OnButtonClick", &Level135::OnButtonClick)
        .handler("CheckCorrect", &Level135::CheckCorrect);
}

}  // namespace wz::game
