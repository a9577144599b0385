// Level 169: creep up on the watcher: walk while the eyes are shut, freeze while they look.
#include "right_move_level.h"
#include "platform/anim/animator.h"

namespace wz::game {

// Runs a repeating clock, two seconds with the eyes shut and one with them open, and moves the
// girl along x while _isMove is set. If she is moving when the eyes open, she gets a wrong mark
// and goes back to where she stood on enable; getting past kArriveX wins. The button and touch
// handlers set the state, and update walks and judges her from it.
class Level169 : public RightMoveLevel<Level169> {
public:
    static constexpr bool kLatched = true;
    static constexpr float kWalkSpeed = 130;
    // Strictly beyond this anchored x she has reached the watcher.
    static constexpr float kArriveX = 280;
    // The watcher's eyes stay shut this long, then look until kLookUntil.
    static constexpr float kClosedSeconds = 2;
    static constexpr float kLookUntil = 3;

    Ref<GameObject> girl, open, close;
    bool _isMove = false;
    bool _isOpen = false;
    float _timer = 0;
    Vec2 _girlInitPos{};

    void onStartBtnClk() {
        _timer = 0;
        if (GameObject* g = girl.get()) g->rect().set_world_position(_girlInitPos);
        Eyes(false);
        _isMove = true;
        // Must go back along with the timer: left true, it would make update skip the next opening
        // of the eyes.
        _isOpen = false;
        Walking(1);
    }

    // Held still she turns round to look innocent.
    void onTrg() {
        Facing(-1);
        Walking(0);
        _isMove = false;
    }
    void onTrgCancle() {
        Facing(1);
        Walking(1);
        _isMove = true;
    }

protected:
    void on_enable() override {
        RightMoveLevel::on_enable();
        Walking(0);
        if (GameObject* g = girl.get()) _girlInitPos = g->rect().world_position();
    }

    void update(float dt) override {
        if (isPassed) return;
        GameObject* g = girl.get();
        // Tested before this frame's step, so it judges where the last frame left her; exactly 280
        // does not win.
        if (g && g->rect().anchored_position().x > kArriveX) Correct();
        // The step is in world units, 2.6 for a dt of 0.02, while the arrival test reads the
        // anchored position.
        if (g && _isMove) g->rect().set_world_position(g->rect().world_position() + Vec2{kWalkSpeed * dt, 0});
        _timer += dt;
        // _isOpen lets this run once per look, not on every frame past two seconds.
        if (_timer > kClosedSeconds && !_isOpen) {
            _isOpen = true;
            Eyes(true);
            if (_isMove) {
                Wrong();
                StopGirl();
                if (g) g->rect().set_world_position(_girlInitPos);
            }
        }
        // A long frame that takes the timer from 1.9 to 3.1 runs both branches: a walking girl is
        // still caught, and the eyes shut again at once.
        if (_timer > kLookUntil && _isOpen) {
            _timer = 0;
            _isOpen = false;
            Eyes(false);
        }
    }

private:
    void StopGirl() {
        _isMove = false;
        Walking(0);
    }
    // Sets only the pace of the animation. update moves her by _isMove, so callers change the two
    // together.
    void Walking(float speed) {
        GameObject* g = girl.get();
        if (Animator* a = g ? g->get_component<Animator>() : nullptr) a->speed = speed;
    }
    void Facing(float x) {
        GameObject* g = girl.get();
        if (!g) return;
        const Vec3 s = g->rect().local_scale();
        g->rect().set_local_scale({x, s.y, s.z});
    }
    void Eyes(bool looking) {
        if (GameObject* o = open.get()) o->set_active(looking);
        if (GameObject* c = close.get()) c->set_active(!looking);
    }
};

void register_Level169(TypeRegistry& r) {
    auto type = r.add<Level169>("Level169");
    register_right_move_level<Level169>(type.base<LevelScript>())
        .field("girl", &Level169::girl)
        .field("open", &Level169::open)
        .field("close", &Level169::close)
        .field("_isMove", &Level169::_isMove)
        .field("_isOpen", &Level169::_isOpen)
        .field("_timer", &Level169::_timer)
        .handler("onStartBtnClk", &Level169::onStartBtnClk)
        .handler("onTrg", &Level169::onTrg)
        .handler("onTrgCancle", &Level169::onTrgCancle);
}

}  // namespace wz::game
