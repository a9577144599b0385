// Level 158: three cups, and the ring shows only when none of them is left standing: hold all
// three up at once, or slide the first cup out of the way.
#include "levels/151-160/hands_on_level.h"

namespace wz::game {

class Level158 : public ComponentOf<Level158, TriplePressLevel> {
public:
    void onWidDrag() {
        if (isPassed) return;
        if (GameObject* g = aa.get()) g->set_active(false);
        if (GameObject* g = ring.get()) g->set_active(true);
        Correct();
    }
};

void register_Level158(TypeRegistry& r) {
    register_hands_on_types(r);
    r.add<Level158>("Level158").base<TriplePressLevel>().handler("onWidDrag", &Level158::onWidDrag);
}

}  // namespace wz::game
