// Level 228: the spider has fallen from the ceiling and cannot climb back; turn the phone
// upside down and it drops home, onto its web.
#include "core/level_script.h"
#include "platform/anim/tween.h"
#include "platform/engine.h"
#include "toolkit/marked_level.h"
#include "toolkit/pose_level.h"

namespace wz::game {

class Level228 : public PoseLevel<Level228, MarkedLevel<Level228>> {
public:
    // Accelerometer y above this is the phone upside down.
    static constexpr float kUpsideDownY = 0.7f;
    static constexpr float kCorrectDelay = 1.f;
    static constexpr float kPassDelay = 1.5f;
    static constexpr float kHomeY = 193.f;
    static constexpr float kDropSeconds = 0.2f;

    Ref<GameObject> wang;     // the web
    Ref<GameObject> zhizhu;   // the spider

    bool Holds(Vec3 a) const { return a.y > kUpsideDownY; }
    void Caught() {
        if (GameObject* web = wang.get()) web->set_active(true);
        if (GameObject* spider = zhizhu.get())
            engine()->tweens().move_anchored_y(spider, kHomeY, kDropSeconds).owner(this);
    }

    void Correct() { Succeed(correct.get(), kPassDelay, PassBy::Timer, /*to_front=*/true); }
};

void register_Level228(TypeRegistry& r) {
    register_marked_level<Level228>(r.add<Level228>("Level228"))
        .field("wang", &Level228::wang)
        .field("zhizhu", &Level228::zhizhu);
}

}  // namespace wz::game
