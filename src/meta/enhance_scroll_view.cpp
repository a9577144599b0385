// EnhanceScrollView and its items: the skin carousel's layout, drag, snap and steps.
#include "meta/enhance_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "meta/skin_manager.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/ui/image.h"

namespace wz::game {
namespace {

// The step between items is a whole number of ten-thousandths of the curve.
constexpr float kStepUnits = 10000.f;
// Multiplying whole units by this turns them back into a curve distance: 2000 units are 0.2.
constexpr float kStepUnit = 0.0001f;
constexpr float kCurveMiddle = 0.5f;
constexpr const char* kSkinImageName = "Skin";
constexpr Color kSelectedTint{1, 1, 1, 1};
constexpr Color kUnselectedTint{0.72f, 0.72f, 0.72f, 1};

// Keeps the sign of `v`, so -1.3 gives -0.3. EvaluateCurve() wraps differently: it subtracts the
// floor, which turns -0.25 into 0.75.
float frac_part(float v) {
    return v - std::trunc(v);
}

}  // namespace

// An `x` of exactly 1 wraps to 0 and takes the value at the start of the curve. With the default
// scale curve, x = 0.75 lies between (0.5, 1) and (1, 0) and gives 1 - 0.25 / 0.5 = 0.5.
float EvaluateCurve(const std::vector<Vec2>& points, float x) {
    if (points.empty()) return 0;
    x -= std::floor(x);
    if (x <= points.front().x) return points.front().y;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 a = points[i - 1], b = points[i];
        if (x > b.x) continue;
        if (b.x <= a.x) return b.y;
        return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return points.back().y;
}

// Seven items give 10000 / 7 = 1428.57, rounded to 1429, so a step of 0.1429. An exact half goes
// to the even side: 32 items give 312.5, so 0.0312. A count of 0 returns 0 instead of dividing by
// it.
float CurveStep(int count) {
    if (count <= 0) return 0;
    // Rounded half to even, as the carousel's spacing has always been.
    return std::nearbyint(kStepUnits / float(count)) * kStepUnit;
}

// ---- Items -----------------------------------------------------------------------------------

PointerEventMask EnhanceItem::pointer_events() const {
    return kPointerClick | kBeginDrag | kDrag | kEndDrag;
}

void EnhanceItem::on_pointer_click(PointerEvent&) {
    // The view decides whether a tap counts: it ignores one on the centred item or during a
    // running step.
    if (EnhanceScrollView* view = dragReceiver.get()) view->SetHorizontalTargetItemIndex(this);
}

// The first event already carries movement, so its delta is applied like that of every later drag
// event.
void EnhanceItem::on_begin_drag(PointerEvent& e) {
    if (EnhanceScrollView* view = dragReceiver.get()) view->OnDragEnhanceViewMove(e.delta);
}

void EnhanceItem::on_drag(PointerEvent& e) {
    if (EnhanceScrollView* view = dragReceiver.get()) view->OnDragEnhanceViewMove(e.delta);
}

void EnhanceItem::on_end_drag(PointerEvent&) {
    if (EnhanceScrollView* view = dragReceiver.get()) view->OnDragEnhanceViewEnd();
}

void MyUGUIEnhanceItem::awake() {
    if (GameObject* skin = game_object()->find(kSkinImageName)) skin_ = skin->get_component<Image>();
}

void MyUGUIEnhanceItem::SetSelectState(bool selected) {
    // `skin_` is looked up in awake(); an item without a "Skin" child keeps its look.
    if (Image* image = skin_.get()) image->color = selected ? kSelectedTint : kUnselectedTint;
}

// ---- The carousel -----------------------------------------------------------------------------

void EnhanceScrollView::awake() {
    // A list set in the layout wins. The order of the list decides each item's place on the curve
    // and what the arrows step to, so it has to be complete before start() reads it.
    if (listEnhanceItems.empty())
        for (EnhanceItem* item : game_object()->get_components_in_children<EnhanceItem>(true))
            listEnhanceItems.push_back(item);
}

void EnhanceScrollView::start() {
    const int n = int(listEnhanceItems.size());
    canChangeItem = true;
    dFactor = CurveStep(n);
    if (n == 0) return;
    // The offsets run around 0 in steps of `dFactor`. Five items: middle = 2, offsets -0.4, -0.2,
    // 0, 0.2, 0.4. Four items: middle = 1, offsets -0.5, -0.25, 0, 0.25.
    const int middle = int(std::ceil(n / 2.0)) - 1;
    for (int i = 0; i < n; ++i) {
        EnhanceItem* item = listEnhanceItems[size_t(i)].get();
        // An empty entry is skipped but still counts in `n`, so its place on the curve stays
        // vacant.
        if (!item) continue;
        item->curveOffSetIndex = i;
        item->dCurveCenterOffset = dFactor * float(i - (n - 1 - middle));
        item->SetSelectState(false);
        item->dragReceiver = this;
    }
    if (startCenterIndex < 0 || startCenterIndex >= n) {
        Log::error("## startCenterIndex < 0 || startCenterIndex >= listEnhanceItems.Count  out of index ##");
        startCenterIndex = middle;
    }
    totalHorizontalWidth = cellWidth * float(n);
    curCenterItem = listEnhanceItems[size_t(startCenterIndex)];
    if (EnhanceItem* centre = curCenterItem.get()) {
        // An item is centred when the view value plus its offset is 0.5 on the curve. An item at
        // offset -0.4 therefore needs the value 0.9.
        curHorizontalValue = kCurveMiddle - centre->dCurveCenterOffset;
        centre->SetSelectState(true);
    }
    // The flag starts out true; left so, update() would animate from the initial
    // `originHorizontalValue` over the layout made here.
    enableLerpTween = false;
    LayOut(curHorizontalValue);
}

// Each item is placed at `v` plus its own offset, and the curves wrap, so one that leaves at one
// end comes back at the other. Five cells of 10 make a width of 50: with the default position
// curve, 0.7 lies at x = 35, and 1.1 wraps to 0.1 at x = 5.
void EnhanceScrollView::LayOut(float v) {
    std::vector<EnhanceItem*> items;
    for (const Ref<EnhanceItem>& ref : listEnhanceItems)
        if (EnhanceItem* item = ref.get()) items.push_back(item);
    const int n = int(items.size());
    // Drawing order follows the depth curve, the top of it drawn last: the centred item.
    std::vector<std::pair<float, EnhanceItem*>> by_depth;
    for (EnhanceItem* item : items) {
        const float t = v + item->dCurveCenterOffset;
        RectTransform& rt = item->rect_transform();
        rt.set_local_position(
            {EvaluateCurve(positionCurve, t) * totalHorizontalWidth, yFixedPositionValue});
        const float s = EvaluateCurve(scaleCurve, t);
        rt.set_local_scale({s, s, 1});
        by_depth.push_back({EvaluateCurve(depthCurve, t), item});
    }
    // The sort is stable, so items of equal depth, such as two equally far from the centre, keep
    // their list order.
    std::stable_sort(by_depth.begin(), by_depth.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < by_depth.size(); ++i) by_depth[i].second->game_object()->set_sibling_index(int(i));

    // Ranks come from the positions set above, so this sort has to follow them.
    // SetHorizontalTargetItemIndex() counts its steps from `curRealIndex`.
    std::stable_sort(items.begin(), items.end(), [](EnhanceItem* a, EnhanceItem* b) {
        return a->rect_transform().local_position().x < b->rect_transform().local_position().x;
    });
    listSortedItems.clear();
    for (int i = 0; i < n; ++i) {
        items[size_t(i)]->curRealIndex = i;
        listSortedItems.push_back(items[size_t(i)]);
    }
}

void EnhanceScrollView::OnDragEnhanceViewMove(Vec2 delta) {
    // A purely vertical move leaves the layout alone, yet still hides the skin button. With the
    // default `factor`, 200 units of drag move the view by 0.2, one step of a five-item carousel.
    if (delta.x != 0) {
        curHorizontalValue += delta.x * factor;
        LayOut(curHorizontalValue);
    }
    if (SkinManager* skins = SkinManager::instance.get()) skins->HideSkinButton();
}

void EnhanceScrollView::OnDragEnhanceViewEnd() {
    const float frac = frac_part(curHorizontalValue);
    // The half takes the sign of the view value, so that `half - offset`, the fraction at which an
    // item is centred, can be compared with a negative fraction too.
    const float half = curHorizontalValue >= 0 ? kCurveMiddle : -kCurveMiddle;
    EnhanceItem* nearest = nullptr;
    float best = 0;
    for (const Ref<EnhanceItem>& ref : listEnhanceItems) {
        EnhanceItem* item = ref.get();
        if (!item) continue;
        // Five items at the value 0.93: offset -0.4 is centred at 0.9, a gap of 0.03, and offset
        // -0.2 at 0.7, a gap of 0.23, so the first is taken. On a tie the earlier item in the list
        // stays.
        const float gap = std::fabs(std::fabs(frac) - std::fabs(half - item->dCurveCenterOffset));
        if (!nearest || gap < best) {
            nearest = item;
            best = gap;
        }
    }
    if (!nearest) return;
    // Whole turns are added back so the snap covers only the last bit: from 2.93 it goes to 2.9,
    // not all the way round to 0.9.
    const float target = std::trunc(curHorizontalValue) + (half - nearest->dCurveCenterOffset);
    preCenterItem = curCenterItem;
    curCenterItem = nearest;
    LerpTo(target);
    if (SkinManager* skins = SkinManager::instance.get()) skins->ShowSkinButton();
    Log::info("---------------- drag over -----------------");
}

// `curHorizontalValue` holds the destination from here on, while `originHorizontalValue` keeps the
// start for update() to blend from. `canChangeItem` stays false until update() arrives, which
// blocks taps and arrows meanwhile.
void EnhanceScrollView::LerpTo(float target) {
    originHorizontalValue = curHorizontalValue;
    curHorizontalValue = target;
    elapsed_ = 0;
    enableLerpTween = true;
    canChangeItem = false;
}

void EnhanceScrollView::update(float dt) {
    if (!enableLerpTween) return;
    // Clamping makes the last share exactly 1, so the final layout lands on the target and the
    // step ends. A duration of 0 jumps there in one frame. Going from 0.5 to 0.3, a share of 0.25
    // lays out at 0.45.
    elapsed_ = std::min(elapsed_ + dt, lerpDuration);
    const float share = lerpDuration > 0 ? elapsed_ / lerpDuration : 1.f;
    LayOut(originHorizontalValue + (curHorizontalValue - originHorizontalValue) * share);
    if (share < 1) return;
    canChangeItem = true;
    enableLerpTween = false;
    // The old item is dimmed before the new one is lit, because a short drag can snap back to the
    // same item; the other way round would leave the centre dim.
    if (EnhanceItem* pre = preCenterItem.get()) pre->SetSelectState(false);
    if (EnhanceItem* cur = curCenterItem.get()) cur->SetSelectState(true);
    // A step by tap or arrow changes the centred skin too: its button follows once it arrives.
    if (SkinManager* skins = SkinManager::instance.get()) skins->ShowSkinButton();
}

void EnhanceScrollView::SetHorizontalTargetItemIndex(EnhanceItem* item) {
    if (!item || !canChangeItem || item == curCenterItem.get()) return;
    EnhanceItem* centre = curCenterItem.get();
    if (!centre) return;
    canChangeItem = false;
    preCenterItem = curCenterItem;
    curCenterItem = item;
    // Every rank between the two items is one `dFactor`. An item right of the middle needs a
    // smaller view value: with five items at 0.5, the one two ranks to the right has offset 0.4,
    // so the value becomes 0.5 - 0.4 = 0.1 and the item sits at 0.5.
    const int ranks = std::abs(item->curRealIndex - centre->curRealIndex);
    const float middle_x = EvaluateCurve(positionCurve, kCurveMiddle) * totalHorizontalWidth;
    const bool right = item->rect_transform().local_position().x > middle_x;
    LerpTo(curHorizontalValue + (right ? -dFactor : dFactor) * float(ranks));
    if (SkinManager* skins = SkinManager::instance.get()) skins->HideSkinButton();
}

// Steps by place in the list, not by rank on screen. Adding `n` keeps the remainder from going
// negative: from index 0 of five, (0 - 1 + 5) % 5 = 4.
void EnhanceScrollView::OnBtnLeftClick() {
    EnhanceItem* centre = curCenterItem.get();
    const int n = int(listEnhanceItems.size());
    if (!centre || n == 0) return;
    SetHorizontalTargetItemIndex(
        listEnhanceItems[size_t((centre->curveOffSetIndex - 1 + n) % n)].get());
}

// Wraps from the last item to the first. Like a tap, a press during a running step is dropped by
// SetHorizontalTargetItemIndex().
void EnhanceScrollView::OnBtnRightClick() {
    EnhanceItem* centre = curCenterItem.get();
    const int n = int(listEnhanceItems.size());
    if (!centre || n == 0) return;
    SetHorizontalTargetItemIndex(listEnhanceItems[size_t((centre->curveOffSetIndex + 1) % n)].get());
}

// `dFactor` and `totalHorizontalWidth` are not registered as fields, since start() derives both
// from the item count.
void register_enhance_scroll_view_types(TypeRegistry& r) {
    r.add<EnhanceItem>("EnhanceItem");
    r.add<MyUGUIEnhanceItem>("MyUGUIEnhanceItem").base<EnhanceItem>();
    r.add<EnhanceScrollView>("EnhanceScrollView")
        .field("scaleCurve", &EnhanceScrollView::scaleCurve)
        .field("positionCurve", &EnhanceScrollView::positionCurve)
        .field("depthCurve", &EnhanceScrollView::depthCurve)
        .field("startCenterIndex", &EnhanceScrollView::startCenterIndex)
        .field("cellWidth", &EnhanceScrollView::cellWidth)
        .field("yFixedPositionValue", &EnhanceScrollView::yFixedPositionValue)
        .field("lerpDuration", &EnhanceScrollView::lerpDuration)
        .field("depthFactor", &EnhanceScrollView::depthFactor)
        .field("factor", &EnhanceScrollView::factor)
        .field("listEnhanceItems", &EnhanceScrollView::listEnhanceItems)
        .handler("OnBtnLeftClick", &EnhanceScrollView::OnBtnLeftClick)
        .handler("OnBtnRightClick", &EnhanceScrollView::OnBtnRightClick);
}

}  // namespace wz::game
