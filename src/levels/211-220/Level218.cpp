// Level 218: it snows outside and the door is tiny: dress him, pinch him small, and he fits.
#include "levels/211-220/door_level.h"
#include "toolkit/drag_limit.h"

namespace wz::game {

class Level218 : public DoorLevel<Level218> {
public:
    // The coat goes on when dropped within this squared distance of him (about 71 units), and
    // he goes through when dropped as near the door.
    static constexpr float kOnHimSq = 5000;
    static constexpr float kAtDoorSq = 5000;
    static constexpr float kSmallScale = 0.2f;
    static constexpr float kShrinkSeconds = 0.5f;

    Ref<GameObject> yi;
    Ref<GameObject> ren;
    Ref<GameObject> yr;
    Ref<GameObject> tar;
    Ref<GameObject> door;
    bool _isScale = false;

    void start() override {
        DoorLevel::start();
        _initYiPos = AnchoredOf(yi);
    }

    void onYiDragEnd() {
        GameObject* coat = yi.get();
        GameObject* him = ren.get();
        if (!coat || !him) return;
        if (_calDis(coat, him) >= kOnHimSq) {
            SnapBack(coat, _initYiPos);
            return;
        }
        coat->set_active(false);
        him->set_active(false);
        if (GameObject* dressed = yr.get()) {
            dressed->set_active(true);
            // Shown now, so the level gives him the drag limit the others got at the start.
            if (!dressed->get_component<DragLimit>()) dressed->add_component<DragLimit>();
        }
    }

    void onPinch() {
        GameObject* dressed = yr.get();
        if (_isScale || _shrinking || !dressed) return;
        _shrinking = true;
        engine()
            ->tweens()
            .scale(dressed, kSmallScale, kShrinkSeconds)
            .on_complete([this] { _isScale = true; })
            .owner(this);
    }

    void onScaYrDragEnd() {
        GameObject* dressed = yr.get();
        if (!_isScale || !dressed || _calDis(dressed, tar.get()) >= kAtDoorSq) return;
        dressed->set_active(false);
        showCorrect(0);
    }

private:
    Vec2 _initYiPos;
    // A pinch sends a change every frame the fingers move; one shrink is enough.
    bool _shrinking = false;
};

void register_Level218(TypeRegistry& r) {
    register_door_level(r.add<Level218>("Level218"))
        .field("yi", &Level218::yi)
        .field("ren", &Level218::ren)
        .field("yr", &Level218::yr)
        .field("tar", &Level218::tar)
        .field("door", &Level218::door)
        .field("_isScale", &Level218::_isScale)
        .handler("onYiDragEnd", &Level218::onYiDragEnd)
        .handler("onPinch", &Level218::onPinch)
        .handler("onScaYrDragEnd", &Level218::onScaYrDragEnd);
}

}  // namespace wz::game
