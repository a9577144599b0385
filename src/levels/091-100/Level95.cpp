// Level 95: the broken heart between the two mends only after a long while of stroking it: keep
// swiping until it turns into love.
#include "core/level_script.h"

namespace wz::game {

class Level95 : public ComponentOf<Level95, LevelScript> {
public:
    static constexpr float kCorrectDelay = 0.8f;
    static constexpr float kPassDelay = 0.8f;

    Ref<GameObject> correct;
    Ref<GameObject> text;
    Ref<GameObject> loveText;
    // Swipe movements still needed.
    int swipeNum = 180;

    void start() override { StartContract(); }

    void OnSwiping() {
        --swipeNum;
        if (swipeNum > 0 || isPassed) return;
        isPassed = true;
        if (GameObject* t = text.get()) t->set_active(false);
        if (GameObject* l = loveText.get()) l->set_active(true);
        invoke("Correct", kCorrectDelay);
    }

    // Reached only through OnSwiping's latch.
    void Correct() { Succeed(correct.get(), kPassDelay); }
};

void register_Level95(TypeRegistry& r) {
    r.add<Level95>("Level95")
        .base<LevelScript>()
        .field("correct", &Level95::correct)
        .field("text", &Level95::text)
        .field("loveText", &Level95::loveText)
        .field("swipeNum", &Level95::swipeNum)
        .handler("OnSwiping", &Level95::OnSwiping)
        .handler("Correct", &Level95::Correct);
}

}  // namespace wz::game
