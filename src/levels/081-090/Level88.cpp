// Level 88: the door has two buttons, far apart, and opens only while both are held.
#include "core/level_script.h"
#include "toolkit/level_links.h"

namespace wz::game {

// isHold1 / isHold2 come from Level88Shared: the OnButtonHold buttons "3" and "4" write them
// every frame.
class Level88 : public ComponentOf<Level88, LevelScript>, public Level88Shared {
public:
    static constexpr float kPassDelay = 0.8f;

    Ref<GameObject> correct;

    void start() override {
        isHold1 = false;
        isHold2 = false;
        StartContract();
    }

    void update(float) override {
        if (isHold1 && isHold2 && !isPassed) Correct();
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        Succeed(correct.get(), kPassDelay);
    }
};

void register_Level88(TypeRegistry& r) {
    r.add<Level88>("Level88")
        .base<LevelScript>()
        .field("correct", &Level88::correct)
        .handler("Correct", &Level88::Correct);
}

}  // namespace wz::game
