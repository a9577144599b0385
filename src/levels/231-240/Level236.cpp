// Level 236: bullets cannot get through the glass in front of the villain, but the bomb under
// the box beside him can be shot once the box is slid aside.
#include <algorithm>
#include <string>

#include "levels/231-240/gun_level.h"
#include "platform/base/log.h"
#include "platform/ui/image.h"

namespace wz::game {

class Level236 : public GunLevel<Level236> {
public:
    static constexpr bool kWrongToFront = true;
    static constexpr float kPassDelay = 1.f;
    static constexpr float kFuseSeconds = 0.4f;
    // The box slides along this stretch of the screen, in pixels.
    static constexpr float kSlideMinX = 200;
    static constexpr float kSlideMaxX = 858;

    Ref<GameObject> bomb;
    Sprite booooo;
    Ref<GameObject> booo;
    Ref<GameObject> dragItem;

    void OnDrag() {
        GameObject* item = dragItem.get();
        if (!item) return;
        const float x = engine()->input().primary_position().x;
        Log::info("---pos " + std::to_string(x));
        const Vec2 at = item->rect().world_position();
        item->rect().set_world_position({std::clamp(x, kSlideMinX, kSlideMaxX), at.y});
    }

    void Success() {
        if (GameObject* b = bomb.get())
            if (Image* look = b->get_component<Image>()) look->sprite = booooo;
        After(kFuseSeconds, [this] {
            Show(booo);
            Hide(bomb);
            DropVillain(/*bleeds=*/false);
            Pass(kPassDelay, /*to_front=*/true);
        });
    }
};

void register_Level236(TypeRegistry& r) {
    register_gun_level(r.add<Level236>("Level236"))
        .field("bomb", &Level236::bomb)
        .field("booooo", &Level236::booooo)
        .field("booo", &Level236::booo)
        .field("dragItem", &Level236::dragItem)
        .handler("OnDrag", &Level236::OnDrag);
}

}  // namespace wz::game
