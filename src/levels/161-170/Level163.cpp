// Level 163: two eggs fall far apart onto a board that is too narrow for both; pinch the board
// wide before letting them drop.
#include "right_move_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/input/input.h"

namespace wz::game {

// Drops two eggs and judges them by height alone; the board's own position is never compared with
// theirs. The start button sets _isFall and a pinch sets _isScale, and update acts on both flags
// each frame. A miss puts the eggs back at the places recorded in start and stops the fall, but
// keeps the pinch, so the next drop is onto a wide board.
class Level163 : public RightMoveLevel<Level163> {
public:
    static constexpr bool kLatched = true;
    static constexpr float kFallSpeed = 300;
    // Anchored heights: an egg below kBrokenY has missed the board; the first egg below
    // kLandedY has landed on a board wide enough for both.
    static constexpr float kBrokenY = -200;
    static constexpr float kLandedY = -100;
    static constexpr float kWideSeconds = 0.1f;
    static constexpr Vec2 kWideSize{600, 50};

    Ref<GameObject> e1, e2, platform;
    bool _isFall = false;
    bool _isScale = false;
    Vec2 _initRPos{}, _initGPos{};

    void start() override {
        RightMoveLevel::start();
        if (GameObject* a = e1.get()) _initRPos = a->rect().world_position();
        if (GameObject* b = e2.get()) _initGPos = b->rect().world_position();
    }

    void onPinch() {
        // Set even when the board is missing. It also stops update from dragging the board after
        // the pointer, which would work against the tween below.
        _isScale = true;
        GameObject* p = platform.get();
        if (!p) return;
        engine()->tweens().move_anchored_x(p, 0, kWideSeconds).owner(this);
        // The size changes at once, while the slide to the centre takes kWideSeconds.
        p->rect().set_size(kWideSize);
    }

    void onStartBtnClk() { _isFall = true; }

protected:
    void update(float dt) override {
        if (isPassed) return;
        GameObject* a = e1.get();
        GameObject* b = e2.get();
        GameObject* p = platform.get();
        const Input& input = engine()->input();
        // Before the pinch the board follows the held pointer sideways and keeps its height.
        if (p && input.primary_held() && !_isScale) {
            const Vec2 at = p->rect().world_position();
            p->rect().set_world_position({input.primary_position().x, at.y});
        }
        // Both eggs are needed from here on; the board can still be moved without them.
        if (!a || !b) return;
        if (_isFall) {
            for (GameObject* egg : {a, b})
                egg->rect().set_world_position(egg->rect().world_position() -
                                               Vec2{0, kFallSpeed * dt});
        }
        // Tested before the landing, so an egg that drops past -200 in one long frame is broken
        // even if the board is wide. Either egg is enough to lose.
        if (a->rect().anchored_position().y < kBrokenY ||
            b->rect().anchored_position().y < kBrokenY) {
            _isFall = false;
            Wrong();
            a->rect().set_world_position(_initRPos);
            b->rect().set_world_position(_initGPos);
        }
        // Only the first egg is checked. At -150 it wins as soon as the board has been pinched;
        // without a pinch it falls on until it breaks.
        if (a->rect().anchored_position().y < kLandedY && _isScale) Correct();
    }
};

void register_Level163(TypeRegistry& r) {
    auto type = r.add<Level163>("Level163");
    register_right_move_level<Level163>(type.base<LevelScript>())
        .field("e1", &Level163::e1)
        .field("e2", &Level163::e2)
        .field("platform", &Level163::platform)
        .field("_isFall", &Level163::_isFall)
        .field("_isScale", &Level163::_isScale)
        .handler("onPinch", &Level163::onPinch)
        .handler("onStartBtnClk", &Level163::onStartBtnClk);
}

}  // namespace wz::game
