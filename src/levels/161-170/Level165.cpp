// Level 165: the car is far too big for the pocket; pinch it small, then put it in.
#include "right_move_level.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/input/input.h"

namespace wz::game {

class Level165 : public RightMoveLevel<Level165> {
public:
    static constexpr bool kLatched = true;
    static constexpr float kBackSeconds = 0.1f;
    // Dropped strictly closer than this (anchored units, squared) the small car goes in.
    static constexpr float kPocketDistanceSq = 60000;
    // In the pocket the car goes under the pocket's flap, the fourth of the room's children.
    static constexpr int kInPocketIndex = 3;
    // On a desktop without two fingers the space key pinches.
    static constexpr const char* kPinchKey = "Space";

    Ref<GameObject> b1, b2, koudai;
    Vec2 _initB1Pos{}, _initB2Pos{};

    // The big car does not fit anywhere: a drag of it always slides back.
    void OnDragEnd() {
        if (GameObject* b = b1.get())
            engine()->tweens().move_world(b, _initB1Pos, kBackSeconds).owner(this);
    }

    void onPinch() {
        if (isPassed) return;
        if (GameObject* b = b1.get()) b->set_active(false);
        if (GameObject* b = b2.get()) b->set_active(true);
    }

    void onB2DragEnd() {
        if (isPassed) return;
        GameObject* small = b2.get();
        GameObject* pocket = koudai.get();
        if (!small || !pocket) return;
        const Vec2 d = small->rect().anchored_position() - pocket->rect().anchored_position();
        if (d.x * d.x + d.y * d.y >= kPocketDistanceSq) return;
        small->set_sibling_index(kInPocketIndex);
        small->rect().set_world_position(pocket->rect().world_position());
        Correct();
    }

protected:
    void on_enable() override {
        RightMoveLevel::on_enable();
        if (GameObject* b = b1.get()) _initB1Pos = b->rect().world_position();
        if (GameObject* b = b2.get()) _initB2Pos = b->rect().world_position();
    }

    void update(float) override {
        if (engine()->input().key_down(kPinchKey)) onPinch();
    }
};

void register_Level165(TypeRegistry& r) {
    auto type = r.add<Level165>("Level165");
    register_right_move_level<Level165>(type.base<LevelScript>())
        .field("b1", &Level165::b1)
        .field("b2", &Level165::b2)
        .field("koudai", &Level165::koudai)
        .handler("OnDragEnd", &Level165::OnDragEnd)
        .handler("onPinch", &Level165::onPinch)
        .handler("onB2DragEnd", &Level165::onB2DragEnd);
}

}  // namespace wz::game
