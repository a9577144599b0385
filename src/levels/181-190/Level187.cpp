// Level 187: Santa never comes while someone is watching; leave the game and he has been.
#include "toolkit/christmas_level.h"

namespace wz::game {

class Level187 : public ChristmasLevel<Level187> {
public:
    static constexpr float kPassDelay = 1.5f;

    // What Santa leaves under the tree.
    Ref<GameObject> gifts;
    bool _isFocus = false;

    // Only a return after leaving counts, and only while this level is live: a focus change
    // before it was shown reached no level.
    void on_application_focus(bool focused) override {
        if (!focused) {
            _isFocus = true;
            return;
        }
        if (!_isFocus || isPassed) return;
        if (GameObject* g = gifts.get()) g->set_active(true);
        Correct();
    }
};

void register_Level187(TypeRegistry& r) {
    register_christmas_level(r.add<Level187>("Level187"))
        .field("gifts", &Level187::gifts)
        .field("_isFocus", &Level187::_isFocus);
}

}  // namespace wz::game
