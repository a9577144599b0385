// Level 246: a pile of presents waits by a little door. The big ones on top do not fit and are
// thrown aside; the smallest, at the bottom of the pile, goes through.
#include "levels/241-250/drop_log.h"
#include "levels/241-250/gift_level.h"

#include <string>

namespace wz::game {

class Level246 : public GiftLevel<Level246> {
public:
    // A present that does not fit, dropped farther than this squared distance from the pile,
    // is thrown off the screen; nearer, it goes back on the pile.
    static constexpr float kThrownSq = 5000;
    static constexpr float kOffScreenX = 800;
    static constexpr float kThrowSeconds = 0.3f;
    // The present that fits goes through the door once lifted above this anchored y.
    static constexpr float kDoorMinY = -136;
    static constexpr float kThroughSeconds = 0.2f;

    Ref<GameObject> ga;
    Ref<GameObject> gb;
    Ref<GameObject> gc;
    Ref<GameObject> gd;
    Ref<GameObject> tar;
    Ref<GameObject> men;
    Ref<GameObject> menHappy;

    void start() override {
        GiftLevel::start();
        _initGiftPos = AnchoredOf(ga);
    }

    void onGiftADragEnd() { drop_misfit(ga, "a"); }
    void onGiftBDragEnd() { drop_misfit(gb, "b"); }
    void onGiftCDragEnd() { drop_misfit(gc, "c"); }

    void onGiftDDragEnd() {
        GameObject* g = gd.get();
        if (!g || isPassed) return;
        log_drop("present d", g->rect().anchored_position());
        if (g->rect().anchored_position().y <= kDoorMinY || !men) {
            SnapBack(gd, _initGiftPos);
            return;
        }
        Arrive(engine()->tweens().move_anchored(g, AnchoredOf(men), kThroughSeconds), gd, [this] {
            if (GameObject* door = men.get()) door->set_active(false);
            if (GameObject* happy = menHappy.get()) happy->set_active(true);
        });
    }

private:
    void drop_misfit(const Ref<GameObject>& present, const char* which) {
        GameObject* g = present.get();
        if (!g || !tar || isPassed) return;
        const float d = SquaredDistance(present, tar);
        log_reach(std::string("present ") + which + " to pile", d);
        if (d > kThrownSq)
            engine()->tweens().move_anchored_x(g, kOffScreenX, kThrowSeconds).owner(this);
        else
            SnapBack(present, _initGiftPos);
    }

    Vec2 _initGiftPos;
};

void register_Level246(TypeRegistry& r) {
    register_gift_level(r.add<Level246>("Level246"))
        .field("ga", &Level246::ga)
        .field("gb", &Level246::gb)
        .field("gc", &Level246::gc)
        .field("gd", &Level246::gd)
        .field("tar", &Level246::tar)
        .field("men", &Level246::men)
        .field("menHappy", &Level246::menHappy)
        .handler("onGiftADragEnd", &Level246::onGiftADragEnd)
        .handler("onGiftBDragEnd", &Level246::onGiftBDragEnd)
        .handler("onGiftCDragEnd", &Level246::onGiftCDragEnd)
        .handler("onGiftDDragEnd", &Level246::onGiftDDragEnd);
}

}  // namespace wz::game
