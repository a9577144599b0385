// ScrollCenterOnItem: the grid opens on the current level rather than on level 1.
#include "flow/scroll_center_on_item.h"

#include <algorithm>
#include <sstream>

#include "flow/level_manager.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/ui/scroll_rect.h"

namespace wz::game {
namespace {

// Turns the current level number into a scroll position and slides the view there. Waking caches
// the scroll rect with its content and viewport; enabling picks the level's button and passes it
// to CenterOnItem, which gets its end point from CenteredPosition. The centres of button and
// viewport are both brought into the scroll rect's local space before they are subtracted, and
// shifted turns the difference into normalized units.
constexpr float kHalf = 0.5f;

std::string point_text(Vec2 p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

// How far the view moves, as a share of the scrollable length; nothing when the content fits.
float shifted(float from, float view, float item, float content, float viewport) {
    const float scrollable = content - viewport;
    // Also keeps a zero or negative length out of the division below, where a negative one would
    // reverse the direction.
    if (scrollable <= 0) return from;
    // With content 2000 and viewport 1000, from 0.8, view 0 and item -300 give 0.8 - 300 / 1000 =
    // 0.5; item 300 gives 1.1, held at 1.
    return std::clamp(from - (view - item) / scrollable, 0.f, 1.f);
}

}  // namespace

void ScrollCenterOnItem::awake() {
    scrollRect = game_object()->get_component_in_children<ScrollRect>(true);
    if (ScrollRect* scroll = scrollRect.get()) {
        contentTransform = scroll->content;
        viewPointTransform = scroll->viewport;
    }
}

void ScrollCenterOnItem::on_enable() {
    // The last level too: a player who has solved every level comes back to where they are,
    // not to wherever the list was last scrolled.
    const int cur = LevelManager::curLevelNum;
    // Levels count from 1 and the grid from 0, so level 1 is entry 0; a number outside the grid
    // leaves the scroll position alone.
    if (cur < 1 || cur > int(levelGrid.size())) return;
    targetTranform = levelGrid[size_t(cur - 1)];
    CenterOnItem(targetTranform.get());
}

Vec2 ScrollCenterOnItem::GetWidgetWorldPoint(const GameObject& target) {
    const RectTransform& rt = target.rect();
    const Vec2 size = rt.size();
    const Vec2 pivot = rt.pivot();
    // The local position is that of the pivot, so the way from pivot to centre is added: on a
    // width of 200, pivot 0 adds 100 and pivot 0.5 adds nothing.
    const Vec2 local = rt.local_position() +
                       Vec2((kHalf - pivot.x) * size.x, (kHalf - pivot.y) * size.y);
    const GameObject* parent = target.parent();
    return parent ? parent->rect().local_to_world().apply(local) : local;
}

Vec2 ScrollCenterOnItem::GetWorldPointInWidget(const GameObject& target, Vec2 world_point) {
    return target.rect().world_to_local().apply(world_point);
}

Vec2 ScrollCenterOnItem::CenteredPosition(const GameObject& target, Vec2 from) const {
    ScrollRect* scroll = scrollRect.get();
    GameObject* content = contentTransform.get();
    GameObject* viewport = viewPointTransform.get();
    // Returning the start point makes the tween in CenterOnItem stand still.
    if (!scroll || !content) return from;
    const GameObject& space = *scroll->game_object();
    const GameObject& view_object = viewport ? *viewport : space;
    const Vec2 item = GetWorldPointInWidget(space, GetWidgetWorldPoint(target));
    Log::info("Item Anchor Pos In Scroll: " + point_text(item));
    const Vec2 view = GetWorldPointInWidget(space, GetWidgetWorldPoint(view_object));
    Log::info("Target Anchor Pos In Scroll: " + point_text(view));
    const Vec2 content_size = content->rect().size();
    const Vec2 view_size = view_object.rect().size();
    return {shifted(from.x, view.x, item.x, content_size.x, view_size.x),
            shifted(from.y, view.y, item.y, content_size.y, view_size.y)};
}

void ScrollCenterOnItem::CenterOnItem(GameObject* target) {
    ScrollRect* scroll = scrollRect.get();
    if (!target || !scroll) return;
    const Vec2 from = scroll->normalized_position();
    const Vec2 to = CenteredPosition(*target, from);
    TweenManager& tweens = engine()->tweens();
    // Ends the slide of an earlier call, so that two tweens do not write the position at once.
    tweens.kill(tween_);
    // One share from 0 to 1 moves both axes together, as one tween of the position would.
    auto share = std::make_shared<float>(0.f);
    Ref<ScrollRect> view = scroll;
    tween_ = tweens
                 .to(
                     scroll, [share] { return *share; },
                     [share, view, from, to](float s) {
                         *share = s;
                         if (ScrollRect* v = view.get()) v->set_normalized_position(from + (to - from) * s);
                     },
                     1.f, duration)
                 .owner(this);
}

void register_scroll_center_on_item_type(TypeRegistry& r) {
    r.add<ScrollCenterOnItem>("ScrollCenterOnItem")
        .field("levelGrid", &ScrollCenterOnItem::levelGrid)
        .field("duration", &ScrollCenterOnItem::duration)
        .handler("CenterOnItem", &ScrollCenterOnItem::CenterOnItem);
}

}  // namespace wz::game
