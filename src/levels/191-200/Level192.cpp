// Level 192: the Christmas picture lacks two pieces; each locks in when dropped on its gap.
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "platform/gestures/quick_drag.h"
#include "toolkit/christmas_level.h"

namespace wz::game {

class Level192 : public ChristmasLevel<Level192> {
public:
    static constexpr float kPassDelay = 1.5f;
    // A piece locks in when dropped closer to its gap than this squared distance (about 31.6).
    static constexpr float kFitSq = 1000;
    static constexpr float kLockSeconds = 0.1f;

    Ref<GameObject> bkx;  // the gaps' outline, gone once the picture is whole
    Ref<GameObject> zlj, ylj;  // the left and right pieces
    Vec2 _LPos{-243, -182};
    Vec2 _RPos{-126, -209};
    bool _isL = false, _isR = false;

    void onZljDragEnd() { Dropped(zlj.get(), _LPos, _isL, _isR); }
    void onYljDragEnd() { Dropped(ylj.get(), _RPos, _isR, _isL); }

private:
    // The second piece to settle finishes the picture, whichever of the two it is.
    void Dropped(GameObject* piece, Vec2 gap, bool& placed, const bool& other) {
        if (isPassed || !piece) return;
        if ((piece->rect().anchored_position() - gap).sqr_length() >= kFitSq) return;
        placed = true;
        if (QuickDrag* drag = piece->get_component<QuickDrag>()) drag->set_enabled(false);
        engine()
            ->tweens()
            .move_anchored(piece, gap, kLockSeconds)
            .on_complete([this, &other] {
                if (!other) return;
                Correct();
                if (GameObject* b = bkx.get()) b->set_active(false);
            })
            .owner(this);
    }
};

void register_Level192(TypeRegistry& r) {
    register_christmas_level(r.add<Level192>("Level192"))
        .field("bkx", &Level192::bkx)
        .field("zlj", &Level192::zlj)
        .field("ylj", &Level192::ylj)
        .field("_LPos", &Level192::_LPos)
        .field("_RPos", &Level192::_RPos)
        .field("_isL", &Level192::_isL)
        .field("_isR", &Level192::_isR)
        .handler("onZljDragEnd", &Level192::onZljDragEnd)
        .handler("onYljDragEnd", &Level192::onYljDragEnd);
}

}  // namespace wz::game
