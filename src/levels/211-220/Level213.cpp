// Level 213: the girl wants to fly; of the things lying about, only the balloon takes her up.
#include "core/game_hooks.h"
#include "levels/211-220/door_level.h"
#include "platform/gestures/quick_drag.h"

namespace wz::game {

class Level213 : public DoorLevel<Level213> {
public:
    // The balloon is in her hand when dropped within this squared distance of it (100 units).
    static constexpr float kInHandSq = 10000;
    static constexpr float kIntoHandSeconds = 0.1f;
    // Where the balloon carries her, and how long it takes.
    static constexpr float kFlyToY = 475;
    static constexpr float kFlySeconds = 5.f;
    // The tick comes while she is still rising.
    static constexpr float kCorrectAfter = 2.f;

    Ref<GameObject> qq;
    Ref<GameObject> dz;
    Ref<GameObject> cz;
    Ref<GameObject> tar;
    Ref<GameObject> girlA;
    Ref<GameObject> girlB;

    void start() override {
        DoorLevel::start();
        _initQqPos = AnchoredOf(qq);
        _initDzPos = AnchoredOf(dz);
        _initCzPos = AnchoredOf(cz);
    }

    void onDzDragEnd() { SnapBack(dz, _initDzPos); }
    void onCzDragEnd() { SnapBack(cz, _initCzPos); }

    void onQqDragEnd() {
        GameObject* balloon = qq.get();
        GameObject* hand = tar.get();
        if (isPassed || !balloon || !hand) return;
        if (_calDis(balloon, hand) >= kInHandSq) {
            SnapBack(balloon, _initQqPos);
            return;
        }
        // Leaving now would drop her mid-air; the shell lets back work again at the pass, and
        // whatever level comes next, skipped to or not, starts with it working.
        if (const auto& lock = game_hooks().set_can_back) lock(false);
        if (QuickDrag* drag = balloon->get_component<QuickDrag>()) drag->set_enabled(false);
        engine()
            ->tweens()
            .move_anchored(balloon, hand->rect().anchored_position(), kIntoHandSeconds)
            .on_complete([this] { FlyAway(); })
            .owner(this);
    }

private:
    void FlyAway() {
        GameObject* balloon = qq.get();
        if (!balloon) return;
        if (GameObject* a = girlA.get()) a->set_active(false);
        if (GameObject* b = girlB.get()) {
            b->set_active(true);
            b->set_parent(balloon, /*keep_world=*/true);
        }
        engine()->tweens().move_anchored_y(balloon, kFlyToY, kFlySeconds).owner(this);
        After(kCorrectAfter, [this] { showCorrect(0); });
    }

    Vec2 _initQqPos;
    Vec2 _initDzPos;
    Vec2 _initCzPos;
};

void register_Level213(TypeRegistry& r) {
    register_door_level(r.add<Level213>("Level213"))
        .field("qq", &Level213::qq)
        .field("dz", &Level213::dz)
        .field("cz", &Level213::cz)
        .field("tar", &Level213::tar)
        .field("girlA", &Level213::girlA)
        .field("girlB", &Level213::girlB)
        .handler("onDzDragEnd", &Level213::onDzDragEnd)
        .handler("onCzDragEnd", &Level213::onCzDragEnd)
        .handler("onQqDragEnd", &Level213::onQqDragEnd);
}

}  // namespace wz::game
