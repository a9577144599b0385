// Level 230: the mosquito sits on the ceiling, out of the jumper's reach; stack both boxes under
// him and jump from the top.
#include "mosquito_level.h"

namespace wz::game {

class Level230 : public MosquitoLevel<Level230> {
public:
    // Squared anchored distance from the jumper, strictly under which a box goes under him.
    static constexpr float kStackDistanceSq = 2000.f;
    static constexpr float kStackSeconds = 0.1f;
    static constexpr float kJumpSeconds = 0.2f;
    static constexpr float kFallSeconds = 0.1f;
    // The tops of the jumps (anchored y) and where each lands again: alone, on one box, on two.
    static constexpr float kAloneTopY = -98.f, kAloneLandY = -372.f;
    static constexpr float kOneBoxTopY = -88.f, kOneBoxLandY = -367.f;
    static constexpr float kTwoBoxTopY = -95.f;

    Ref<GameObject> b1, b3;      // the boxes
    Ref<GameObject> b2, b4, b5;  // the jumper alone, on one box, on two
    Ref<GameObject> wenzi;
    Ref<GameObject> swz;
    Vec2 _initB1Pos, _initB3Pos;
    bool _isB4 = false;

    void Init() {
        _initB1Pos = AnchoredOf(b1);
        _initB3Pos = AnchoredOf(b3);
    }

    void onB1DragEnd() { Stack(b1, _initB1Pos); }
    void onB3DragEnd() { Stack(b3, _initB3Pos); }

    void onB2Clk() { Jump(b2, kAloneTopY, kAloneLandY); }
    void onB4Clk() { Jump(b4, kOneBoxTopY, kOneBoxLandY); }
    void onB5Clk() {
        GameObject* j = b5.get();
        if (isPassed || !j) return;
        engine()->tweens().move_anchored_y(j, kTwoBoxTopY, kJumpSeconds).owner(this).on_complete([this] {
            Kill(wenzi, swz);
            showCorrect(1);
        });
    }

private:
    void Stack(const Ref<GameObject>& box, Vec2 home) {
        GameObject* b = box.get();
        if (isPassed || !b) return;
        if (SquaredDistance(box, b2) >= kStackDistanceSq) {
            SnapBack(box, home);
            return;
        }
        engine()->tweens().move_anchored(b, AnchoredOf(b2), kStackSeconds).owner(this).on_complete(
            [this, box] {
                if (!_isB4) {
                    Show(b2, false);
                    _isB4 = true;
                    Show(b4, true);
                } else {
                    Show(b4, false);
                    Show(b5, true);
                }
                Show(box, false);
            });
    }
    // Too low a jump: up, and straight back down.
    void Jump(const Ref<GameObject>& jumper, float top, float land) {
        GameObject* j = jumper.get();
        if (isPassed || !j) return;
        Ref<GameObject> who = jumper;
        engine()->tweens().move_anchored_y(j, top, kJumpSeconds).owner(this).on_complete(
            [this, who, land] {
                if (GameObject* g = who.get())
                    engine()->tweens().move_anchored_y(g, land, kFallSeconds).owner(this);
            });
    }
};

void register_Level230(TypeRegistry& r) {
    register_mosquito_level<Level230>(r.add<Level230>("Level230").base<LevelScript>())
        .field("b1", &Level230::b1)
        .field("b3", &Level230::b3)
        .field("b2", &Level230::b2)
        .field("b4", &Level230::b4)
        .field("b5", &Level230::b5)
        .field("wenzi", &Level230::wenzi)
        .field("swz", &Level230::swz)
        .field("_isB4", &Level230::_isB4)
        .handler("onB1DragEnd", &Level230::onB1DragEnd)
        .handler("onB3DragEnd", &Level230::onB3DragEnd)
        .handler("onB2Clk", &Level230::onB2Clk)
        .handler("onB4Clk", &Level230::onB4Clk)
        .handler("onB5Clk", &Level230::onB5Clk);
}

}  // namespace wz::game
