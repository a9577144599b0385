// Level 242: "put him in her eye": the little figure dropped on the pupil shrinks into it.
#include "levels/241-250/drop_log.h"
#include "levels/241-250/gift_level.h"

namespace wz::game {

class Level242 : public GiftLevel<Level242> {
public:
    // Dropped within this squared distance of the pupil (100 units), the figure goes in.
    static constexpr float kInPupilSq = 10000;
    static constexpr float kSmallScale = 0.3f;
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kSinkSeconds = 0.2f;

    Ref<GameObject> yanTong;
    Ref<GameObject> ren;

    void onRenDragEnd() {
        GameObject* figure = ren.get();
        if (!figure || !yanTong || isPassed || _sinking) return;
        const Vec2 pupil = AnchoredOf(yanTong);
        const float d = SquaredDistance(yanTong, ren);
        log_reach("figure to pupil", d);
        // A miss leaves the figure where it was dropped: the player may just try again.
        if (d >= kInPupilSq) return;
        _sinking = true;
        engine()
            ->tweens()
            .scale(figure, kSmallScale, kShrinkSeconds)
            .on_complete([this, pupil] {
                GameObject* f = ren.get();
                if (!f) return;
                Arrive(engine()->tweens().move_anchored(f, pupil, kSinkSeconds), ren);
            })
            .owner(this);
    }

private:
    // Dropped again while it shrinks, the figure must not start a second sink.
    bool _sinking = false;
};

void register_Level242(TypeRegistry& r) {
    register_gift_level(r.add<Level242>("Level242"))
        .field("yanTong", &Level242::yanTong)
        .field("ren", &Level242::ren)
        .handler("onRenDragEnd", &Level242::onRenDragEnd);
}

}  // namespace wz::game
