// Level 182: the sun is melting the snowman; a cloud dragged in front of the sun saves him.
#include "toolkit/christmas_level.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level182 : public ChristmasLevel<Level182> {
public:
    static constexpr float kPassDelay = 1.f;
    // The cloud covers the sun when its anchored position lies strictly inside this box.
    static constexpr float kShadeLowY = 144;
    static constexpr float kShadeHighY = 288;
    static constexpr float kShadeHalfWidth = 190;

    Ref<GameObject> cloud;
    Ref<GameObject> sun;
    Ref<GameObject> ronghua;
    Ref<GameObject> xueren;

    void onCloudDragEnd() {
        if (isPassed) return;
        GameObject* c = cloud.get();
        if (!c) return;
        const Vec2 at = c->rect().anchored_position();
        if (!(at.y > kShadeLowY && at.y < kShadeHighY && at.x > -kShadeHalfWidth &&
              at.x < kShadeHalfWidth))
            return;
        // The melting snowman stays where he is, puddle and all; only his drooping look goes.
        if (GameObject* m = ronghua.get())
            if (Image* look = m->get_component<Image>()) look->set_enabled(false);
        if (GameObject* s = xueren.get()) s->set_active(true);
        Correct();
    }
};

void register_Level182(TypeRegistry& r) {
    register_christmas_level(r.add<Level182>("Level182"))
        .field("cloud", &Level182::cloud)
        .field("sun", &Level182::sun)
        .field("ronghua", &Level182::ronghua)
        .field("xueren", &Level182::xueren)
        .handler("onCloudDragEnd", &Level182::onCloudDragEnd);
}

}  // namespace wz::game
