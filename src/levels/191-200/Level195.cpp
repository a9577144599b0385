// Level 195: Santa wants to keep an eye on his elf; dropped on the pupil, the elf shrinks into it.
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "toolkit/christmas_level.h"

namespace wz::game {

class Level195 : public ChristmasLevel<Level195> {
public:
    static constexpr float kPassDelay = 1.5f;
    // The elf lands in the eye when dropped closer to the pupil than this squared distance (100).
    static constexpr float kInEyeSq = 10000;
    static constexpr float kShrunkScale = 0.3f;
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kSinkSeconds = 0.2f;

    Ref<GameObject> yanTong;  // the pupil
    Ref<GameObject> ren;  // the elf

    void onRenDragEnd() {
        GameObject* elf = ren.get();
        GameObject* pupil = yanTong.get();
        if (!elf || !pupil) return;
        const Vec2 spot = pupil->rect().anchored_position();
        if ((elf->rect().anchored_position() - spot).sqr_length() >= kInEyeSq) return;
        // A second drop while the elf shrinks starts the way in again; the pass is latched.
        engine()
            ->tweens()
            .scale(elf, kShrunkScale, kShrinkSeconds)
            .on_complete([this, spot] {
                GameObject* e = ren.get();
                if (!e) return;
                engine()
                    ->tweens()
                    .move_anchored(e, spot, kSinkSeconds)
                    .on_complete([this] {
                        if (GameObject* gone = ren.get()) gone->set_active(false);
                        Correct();
                    })
                    .owner(this);
            })
            .owner(this);
    }
};

void register_Level195(TypeRegistry& r) {
    register_christmas_level(r.add<Level195>("Level195"))
        .field("yanTong", &Level195::yanTong)
        .field("ren", &Level195::ren)
        .handler("onRenDragEnd", &Level195::onRenDragEnd);
}

}  // namespace wz::game
