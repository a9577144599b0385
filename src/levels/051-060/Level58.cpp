// Level 58: tap the animals from the lightest to the heaviest, whatever size they are drawn.
#include <string>
#include <vector>

#include "core/level_script.h"
#include "platform/base/log.h"
#include "ui/ui_manager.h"

namespace wz::game {

class Level58 : public ComponentOf<Level58, LevelScript> {
public:
    static constexpr int kButtons = 5;
    static constexpr float kPassDelay = 1.f;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    std::vector<Ref<GameObject>> indexObjects;  // the marks the buttons show as they are pressed
    int clickNum = 0;                           // the index expected next

    void start() override { StartContract(); }

    // Each button hands over its place in the order.
    void OnButtonClick(int index) {
        Log::info("ClickNum: " + std::to_string(clickNum));
        Log::info("Index: " + std::to_string(index));
        if (index == clickNum) {
            ++clickNum;
            CheckCorrect();
            return;
        }
        clickNum = 0;
        Wrong(index);
        // The pressed button shows its mark after this handler; a frame later all go.
        After(0, [this] {
            for (const Ref<GameObject>& mark : indexObjects)
                if (GameObject* g = mark.get()) g->set_active(false);
        });
    }

    void CheckCorrect() {
        if (clickNum != kButtons || isPassed) return;
        isPassed = true;
        Succeed(correct.get(), kPassDelay, PassBy::Timer);
    }

    void Wrong(int /*index*/) { CanonicalWrong(wrong.get()); }
};

void register_Level58(TypeRegistry& r) {
    r.add<Level58>("Level58")
        .base<LevelScript>()
        .field("correct", &Level58::correct)
        .field("wrong", &Level58::wrong)
        .field("indexObjects", &Level58::indexObjects)
        .field("clickNum", &Level58::clickNum)
        .handler("OnButtonClick", &Level58::OnButtonClick)
        .handler("CheckCorrect", &Level58::CheckCorrect)
        .handler("Wrong", &Level58::Wrong);
}

}  // namespace wz::game
