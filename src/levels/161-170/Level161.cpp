// Level 161: someone walked mud across the floor; sweep all six footprints away with the broom.
#include "right_move_level.h"

namespace wz::game {

class Level161 : public RightMoveLevel<Level161> {
public:
    // Every sweep that ends the mud runs its success steps again.
    static constexpr bool kLatched = false;
    // Among the room's children the broom goes just above the first seven: the floor and the
    // six footprints it sweeps over.
    static constexpr int kBroomIndex = 7;

    Ref<GameObject> jy1, jy2, jy3, jy4, jy5, jy6;
    Ref<GameObject> saoba;
    int _jiaoyinNum = 6;
    // Only a broom being pushed sweeps; one left lying on the mud does not.
    bool _isSaoba = true;

    void OnDrag() {
        _isSaoba = true;
        if (GameObject* b = saoba.get()) b->set_sibling_index(kBroomIndex);
    }
    void OnDragEnd() {
        if (!isPassed) _isSaoba = false;
    }

    void onJiaoyinTrig() { Sweep(jy1); }
    void onJiaoyin2Trig() { Sweep(jy2); }
    void onJiaoyin3Trig() { Sweep(jy3); }
    void onJiaoyin4Trig() { Sweep(jy4); }
    void onJiaoyin5Trig() { Sweep(jy5); }
    void onJiaoyin6Trig() { Sweep(jy6); }

private:
    void Sweep(const Ref<GameObject>& print) {
        if (!_isSaoba) return;
        GameObject* p = print.get();
        // A print already gone cannot be swept twice.
        if (!p || !p->active_self()) return;
        --_jiaoyinNum;
        p->set_active(false);
        if (_jiaoyinNum <= 0) Correct();
    }
};

void register_Level161(TypeRegistry& r) {
    auto type = r.add<Level161>("Level161");
    register_right_move_level<Level161>(type.base<LevelScript>())
        .field("jy1", &Level161::jy1)
        .field("jy2", &Level161::jy2)
        .field("jy3", &Level161::jy3)
        .field("jy4", &Level161::jy4)
        .field("jy5", &Level161::jy5)
        .field("jy6", &Level161::jy6)
        .field("saoba", &Level161::saoba)
        .field("_jiaoyinNum", &Level161::_jiaoyinNum)
        .field("_isSaoba", &Level161::_isSaoba)
        .handler("OnDrag", &Level161::OnDrag)
        .handler("OnDragEnd", &Level161::OnDragEnd)
        .handler("onJiaoyinTrig", &Level161::onJiaoyinTrig)
        .handler("onJiaoyin2Trig", &Level161::onJiaoyin2Trig)
        .handler("onJiaoyin3Trig", &Level161::onJiaoyin3Trig)
        .handler("onJiaoyin4Trig", &Level161::onJiaoyin4Trig)
        .handler("onJiaoyin5Trig", &Level161::onJiaoyin5Trig)
        .handler("onJiaoyin6Trig", &Level161::onJiaoyin6Trig);
}

}  // namespace wz::game
