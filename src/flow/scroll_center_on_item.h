// Scrolls the classic grid so that the button of the current level sits in the middle of the view.
#pragma once

#include <vector>

#include "platform/anim/tween.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz {
class ScrollRect;
}

namespace wz::game {

inline constexpr float kCenterOnItemSeconds = 0.3f;

class ScrollCenterOnItem : public ComponentOf<ScrollCenterOnItem> {
public:
    // The classic buttons in level order: entry k - 1 is level k's button.
    std::vector<Ref<GameObject>> levelGrid;
    float duration = kCenterOnItemSeconds;
    Ref<GameObject> targetTranform;
    Ref<GameObject> contentTransform;
    Ref<GameObject> viewPointTransform;
    Ref<ScrollRect> scrollRect;

    // Tweens the scroll view's position until `target`'s centre is at the viewport's centre, as
    // far as the content's edges allow.
    void CenterOnItem(GameObject* target);
    // The world point of the centre of `target`'s rectangle.
    static Vec2 GetWidgetWorldPoint(const GameObject& target);
    // `world_point` in `target`'s local space.
    static Vec2 GetWorldPointInWidget(const GameObject& target, Vec2 world_point);

    // The normalized position CenterOnItem moves to for `target`, from `from`.
    Vec2 CenteredPosition(const GameObject& target, Vec2 from) const;

protected:
    void awake() override;
    void on_enable() override;

private:
    TweenHandle tween_;
};

void register_scroll_center_on_item_type(TypeRegistry& registry);

}  // namespace wz::game
