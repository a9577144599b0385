// The skin carousel: items laid out along curves of position, scale and depth, one of them
// centred; dragging slides them, releasing snaps the nearest to the centre, a tap or an arrow
// steps to an item. The curves repeat every unit, so the carousel goes round.
#pragma once

#include <vector>

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz {
class Image;
}

namespace wz::game {

class EnhanceScrollView;

// A curve through points (x, value) sorted by x, straight between them and flat beyond the
// ends; `x` is first brought into [0, 1) as the carousel goes round.
float EvaluateCurve(const std::vector<Vec2>& points, float x);

// The curve distance between neighbouring items of a carousel of `count`.
float CurveStep(int count);

class EnhanceItem : public Component {
public:
    // Place in the carousel's list, rank by local x, and place on the curve.
    int curveOffSetIndex = 0;
    int curRealIndex = 0;
    float dCurveCenterOffset = 0;
    // Where its drags and taps go.
    Ref<EnhanceScrollView> dragReceiver;

    virtual void SetSelectState(bool selected) {}

    PointerEventMask pointer_events() const override;
    void on_pointer_click(PointerEvent& e) override;
    void on_begin_drag(PointerEvent& e) override;
    void on_drag(PointerEvent& e) override;
    void on_end_drag(PointerEvent& e) override;
};

// The skin variant: the child image "Skin" shows the picture, white when centred, grey when not.
class MyUGUIEnhanceItem : public ComponentOf<MyUGUIEnhanceItem, EnhanceItem> {
public:
    void SetSelectState(bool selected) override;

protected:
    void awake() override;

private:
    Ref<Image> skin_;
};

class EnhanceScrollView : public ComponentOf<EnhanceScrollView> {
public:
    std::vector<Vec2> scaleCurve{{0, 0}, {0.5f, 1}, {1, 0}};
    std::vector<Vec2> positionCurve{{0, 0}, {1, 1}};
    std::vector<Vec2> depthCurve{{0, 0}, {0.5f, 1}, {1, 0}};
    int startCenterIndex = 0;
    float cellWidth = 10;
    float totalHorizontalWidth = 500;
    float yFixedPositionValue = 46;
    float lerpDuration = 0.2f;
    float dFactor = 0;
    float curHorizontalValue = 0.5f;
    float originHorizontalValue = 0.1f;
    int depthFactor = 5;
    float factor = 0.001f;
    bool canChangeItem = true;
    bool enableLerpTween = true;
    // Left empty in the layout, it is filled with the items found under this object.
    std::vector<Ref<EnhanceItem>> listEnhanceItems;
    std::vector<Ref<EnhanceItem>> listSortedItems;
    Ref<EnhanceItem> curCenterItem, preCenterItem;

    // Lays every item out for the view value `v`.
    void LayOut(float v);
    void OnDragEnhanceViewMove(Vec2 delta);
    void OnDragEnhanceViewEnd();
    // Steps to `item` if no step is running and it is not centred already.
    void SetHorizontalTargetItemIndex(EnhanceItem* item);
    void OnBtnLeftClick();
    void OnBtnRightClick();

protected:
    void awake() override;
    void start() override;
    void update(float dt) override;

private:
    // Animates from the current view value to `target` (enableLerpTween while it runs).
    void LerpTo(float target);

    float elapsed_ = 0;
};

void register_enhance_scroll_view_types(TypeRegistry& registry);

}  // namespace wz::game
