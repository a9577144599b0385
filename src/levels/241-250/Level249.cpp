// Level 249: a bird flies to and fro over the house; a present hung on it is let go over the
// chimney, whichever way the bird is flying.
#include "levels/241-250/gift_level.h"
#include "platform/base/log.h"
#include "platform/gestures/quick_drag.h"

#include <cstdio>

namespace wz::game {

class Level249 : public GiftLevel<Level249> {
public:
    // The bird's speed, layout units a second, and where it turns round (anchored x).
    static constexpr float SPD = 200;
    static constexpr float kTurnX = 260;
    // A present brought within this squared distance of the bird (100 units) hooks onto it.
    static constexpr float kHookSq = 10000;
    static constexpr Vec2 kHangAt{0, -80};
    // The bird lets go while its anchored x lies strictly inside this span: over the chimney.
    static constexpr float kDropFromX = 0;
    static constexpr float kDropToX = 60;
    // The falling present goes here in the drawing order, behind the chimney drawn after it.
    static constexpr int kFallingOrder = 3;
    static constexpr float kLandY = -64;
    static constexpr float kFallSeconds = 1;

    Ref<GameObject> bird;
    Ref<GameObject> gift;
    float _spd = SPD;
    bool _isToward = true;
    bool _isBirdGift = false;
    bool _isGiftFall = false;

    void start() override {
        GiftLevel::start();
        _initGiftPos = AnchoredOf(gift);
        _spd = SPD;
    }

    void update(float dt) override {
        if (!isPassed) _updateBirdFly(dt);
    }

    void onGiftDrag() {
        if (!_isBirdGift) Hook();
    }

    void onGiftDragEnd() {
        // Hooking switches the drag off, which ends it: the present is already on the bird.
        if (_isBirdGift) return;
        if (!Hook()) SnapBack(gift, _initGiftPos);
    }

private:
    void _updateBirdFly(float dt) {
        GameObject* b = bird.get();
        if (!b) return;
        Vec2 at = b->rect().anchored_position();
        at.x += _spd * dt;
        b->rect().set_anchored_position(at);
        if (at.x > kTurnX && _isToward) {
            _isToward = false;
            Face(b, -1);
            _spd = -SPD;
        } else if (at.x < -kTurnX && !_isToward) {
            _isToward = true;
            Face(b, 1);
            _spd = SPD;
        }
        if (_isBirdGift && !_isGiftFall && at.x > kDropFromX && at.x < kDropToX) LetGo(at.x);
    }

    static void Face(GameObject* b, float x_scale) {
        const Vec3 s = b->rect().local_scale();
        b->rect().set_local_scale({x_scale, s.y, s.z});
    }

    bool Hook() {
        GameObject* g = gift.get();
        GameObject* b = bird.get();
        if (!g || !b) return false;
        if (SquaredDistance(gift, bird) >= kHookSq) return false;
        _isBirdGift = true;
        g->set_parent(b, /*keep_world=*/true);
        if (auto* drag = g->get_component<QuickDrag>()) drag->set_enabled(false);
        g->rect().set_anchored_position(kHangAt);
        char line[64];
        std::snprintf(line, sizeof line, "gift hooks onto the bird at x %.2f",
                      b->rect().anchored_position().x);
        Log::info(line);
        return true;
    }

    void LetGo(float bird_x) {
        GameObject* g = gift.get();
        GameObject* b = bird.get();
        if (!g || !b) return;
        _isGiftFall = true;
        char line[96];
        std::snprintf(line, sizeof line, "bird lets the gift go at x %.2f, flying %s", bird_x,
                      _isToward ? "right" : "left");
        Log::info(line);
        g->set_parent(b->parent(), /*keep_world=*/true);
        g->set_sibling_index(kFallingOrder);
        Arrive(engine()->tweens().move_anchored_y(g, kLandY, kFallSeconds), gift);
    }

    Vec2 _initGiftPos;
};

void register_Level249(TypeRegistry& r) {
    register_gift_level(r.add<Level249>("Level249"))
        .field("bird", &Level249::bird)
        .field("gift", &Level249::gift)
        .field("_spd", &Level249::_spd)
        .field("_isToward", &Level249::_isToward)
        .field("_isBirdGift", &Level249::_isBirdGift)
        .field("_isGiftFall", &Level249::_isGiftFall)
        .handler("onGiftDrag", &Level249::onGiftDrag)
        .handler("onGiftDragEnd", &Level249::onGiftDragEnd);
}

}  // namespace wz::game
