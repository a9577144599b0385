// Level 247: the house floats away on a bunch of balloons. Popped one by one, they let it
// down, half way at the fifth and onto the ground at the last; only a landed house takes the
// present.
#include "levels/241-250/drop_log.h"
#include "levels/241-250/gift_level.h"
#include "platform/anim/tween_animation.h"
#include "platform/base/log.h"

#include <string>
#include <vector>

namespace wz::game {

class Level247 : public GiftLevel<Level247> {
public:
    // A burst balloon shows this long before it is gone and counted.
    static constexpr float kBurstSeconds = 0.2f;
    // The pops that let the house down, and where each leaves it.
    static constexpr int kHalfwayPops = 5;
    static constexpr float kHalfwayY = -148;
    static constexpr int kLandingPops = 11;
    static constexpr float kLandedY = -270;
    static constexpr float kSinkSeconds = 0.2f;
    // On the landed house, a present dropped right of this x and above this y is taken in at
    // its door.
    static constexpr float kDropMinX = 10;
    static constexpr float kDropMinY = -280;
    static constexpr Vec2 kDoorstep{88, -277};
    static constexpr float kDeliverSeconds = 0.2f;

    std::vector<Ref<GameObject>> baloons;
    std::vector<Ref<GameObject>> splitBaloons;
    Ref<GameObject> fang;
    Ref<GameObject> gift;
    int _num = 0;
    bool _isJinzhi = false;

    void start() override {
        GiftLevel::start();
        if (TweenAnimation* sway = house_sway()) sway->play();
        _initGiftPos = AnchoredOf(gift);
    }

    void onBaloonClk(int index) {
        if (index < 0 || index >= int(baloons.size()) || index >= int(splitBaloons.size())) {
            Log::error("level 247: no balloon " + std::to_string(index));
            return;
        }
        GameObject* whole = baloons[size_t(index)].get();
        // A balloon already burst is not counted twice.
        if (!whole || !whole->active_self()) return;
        whole->set_active(false);
        if (GameObject* burst = splitBaloons[size_t(index)].get()) burst->set_active(true);
        After(kBurstSeconds, [this, index] {
            if (GameObject* burst = splitBaloons[size_t(index)].get()) burst->set_active(false);
            popped();
        });
    }

    void onGiftDragEnd() {
        GameObject* g = gift.get();
        if (!g || isPassed) return;
        const Vec2 at = g->rect().anchored_position();
        log_drop("present", at);
        if (!_isJinzhi || at.x <= kDropMinX || at.y <= kDropMinY) {
            SnapBack(gift, _initGiftPos);
            return;
        }
        Arrive(engine()->tweens().move_anchored(g, kDoorstep, kDeliverSeconds), gift);
    }

private:
    TweenAnimation* house_sway() const {
        GameObject* house = fang.get();
        return house ? house->get_component<TweenAnimation>() : nullptr;
    }

    void popped() {
        ++_num;
        GameObject* house = fang.get();
        if (!house) return;
        if (_num == kHalfwayPops) {
            engine()->tweens().move_anchored_y(house, kHalfwayY, kSinkSeconds).owner(this);
        } else if (_num == kLandingPops) {
            if (TweenAnimation* sway = house_sway()) sway->pause();
            engine()->tweens().rotate(house, Vec3{0, 0, 0}, kSinkSeconds).owner(this);
            engine()
                ->tweens()
                .move_anchored_y(house, kLandedY, kSinkSeconds)
                .on_complete([this] { _isJinzhi = true; })
                .owner(this);
        }
    }

    Vec2 _initGiftPos;
};

void register_Level247(TypeRegistry& r) {
    register_gift_level(r.add<Level247>("Level247"))
        .field("baloons", &Level247::baloons)
        .field("splitBaloons", &Level247::splitBaloons)
        .field("fang", &Level247::fang)
        .field("gift", &Level247::gift)
        .field("_num", &Level247::_num)
        .field("_isJinzhi", &Level247::_isJinzhi)
        .handler("onBaloonClk", &Level247::onBaloonClk)
        .handler("onGiftDragEnd", &Level247::onGiftDragEnd);
}

}  // namespace wz::game
