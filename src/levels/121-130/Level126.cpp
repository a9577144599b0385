// Level 126: the sum is right once its equals sign stands in the gap; the gap sits elsewhere
// on an iPad's wider layout, so the window the sign must land in depends on the device.
#include "core/level_script.h"

namespace wz::game {

class Level126 : public ComponentOf<Level126, LevelScript> {
public:
    static constexpr float kPassDelay = 1.5f;
    // The sign's anchored x that puts it in the gap, both bounds inclusive.
    static constexpr float kPhoneMinX = -360, kPhoneMaxX = -324;
    static constexpr float kIpadMinX = -486, kIpadMaxX = -450;

    Ref<GameObject> correct;
    Ref<GameObject> wrong;
    Ref<GameObject> equal;

    void start() override { StartContract(); }

    // A sign dropped anywhere else simply stays where it was let go.
    void OnDragEnd() {
        GameObject* e = equal.get();
        if (!e) return;
        const bool ipad = IsIpad();
        const float x = e->rect().anchored_position().x;
        const float lo = ipad ? kIpadMinX : kPhoneMinX;
        const float hi = ipad ? kIpadMaxX : kPhoneMaxX;
        if (x >= lo && x <= hi) Correct();
    }

    void Correct() {
        if (isPassed) return;
        isPassed = true;
        Succeed(correct.get(), kPassDelay, PassBy::Invoke, /*to_front=*/true);
    }

    void Wrong() { CanonicalWrong(wrong.get()); }
};

void register_Level126(TypeRegistry& r) {
    r.add<Level126>("Level126")
        .base<LevelScript>()
        .field("correct", &Level126::correct)
        .field("wrong", &Level126::wrong)
        .field("equal", &Level126::equal)
        .handler("OnDragEnd", &Level126::OnDragEnd)
        .handler("Correct", &Level126::Correct)
        .handler("Wrong", &Level126::Wrong);
}

}  // namespace wz::game
