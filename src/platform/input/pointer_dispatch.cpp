// Pointer routing: press and click targets, hover chains and drags, one finger at a time.
#include "platform/input/pointer_dispatch.h"

#include <algorithm>

#include "platform/input/raycast.h"
#include "platform/scene/game_object.h"

namespace wz {

namespace {

using Handler = void (Component::*)(PointerEvent&);
// An object that asks for any one of the three drag kinds can become the drag target.
constexpr PointerEventMask kAnyDrag = kBeginDrag | kDrag | kEndDrag;

// Every component of the object that asks for this kind hears it; components added by a
// handler meanwhile wait for the next event.
void send(GameObject* target, PointerEventKind kind, Handler handler, const PointerEvent& base) {
    if (!target) return;
    // The list of receivers is fixed before the first handler runs, since a handler may change the
    // object's components during the walk.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target->components()) receivers.emplace_back(c.get());
    for (auto& r : receivers) {
        Component* c = r.get();
        // Checked just before each call, so a component that an earlier handler destroyed or
        // disabled is skipped.
        if (!c || !c->is_active_and_enabled() || !(c->pointer_events() & kind)) continue;
        // Each receiver gets its own copy, so what one handler writes into the event does not
        // reach the next.
        PointerEvent ev = base;
        (c->*handler)(ev);
    }
}

bool contains(const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& r) {
    return std::find(list.begin(), list.end(), r) != list.end();
}

}  // namespace

PointerEvent PointerDispatcher::make_event(int finger, const Pointer& p, Vec2 position) const {
    PointerEvent ev;
    ev.finger = finger;
    ev.position = position;
    // Measured from the stored position, so finger_move must build the event before it stores the
    // new one. finger_down stores first and so reports a zero delta.
    ev.delta = position - p.position;
    ev.press_position = p.press_position;
    ev.pressed = p.press;
    return ev;
}

void PointerDispatcher::update_hover(Pointer& p, GameObject* hit, const PointerEvent& base) {
    std::vector<Ref<GameObject>> now;
    for (GameObject* o = hit; o; o = o->parent()) now.emplace_back(o);
    if (now == p.hovered) return;
    auto before = std::move(p.hovered);
    // The new chain is stored before any handler runs. Moving from one child of a panel to its
    // sibling sends exit to the first and enter to the second, and nothing to the panel, which is
    // in both lists.
    p.hovered = now;
    for (auto& r : before)
        if (!contains(now, r)) send(r.get(), kPointerExit, &Component::on_pointer_exit, base);
    for (auto& r : now)
        if (!contains(before, r)) send(r.get(), kPointerEnter, &Component::on_pointer_enter, base);
}

void PointerDispatcher::exit_all(Pointer& p, const PointerEvent& base) {
    auto before = std::move(p.hovered);
    p.hovered.clear();
    for (auto& r : before) send(r.get(), kPointerExit, &Component::on_pointer_exit, base);
}

void PointerDispatcher::finger_down(int finger, Vec2 position, GameObject* hit) {
    Pointer& p = pointers_[finger];
    if (p.down) return;  // a second down for a finger that is down: the front end lost an up
    p.down = true;
    p.position = position;
    p.press_position = position;
    p.dragging = false;
    PointerEvent base = make_event(finger, p, position);
    update_hover(p, hit, base);

    GameObject* press = pointer_handler_object(hit, kPointerDown);
    p.press = press;
    p.drag = pointer_handler_object(hit, kAnyDrag);
    p.eligible_for_click = true;
    base.pressed = p.press;
    send(press, kPointerDown, &Component::on_pointer_down, base);
    // Reached with no handler of downs: the nearest handler of clicks becomes the press target
    // without hearing a down.
    if (!press) p.press = pointer_handler_object(hit, kPointerClick);
}

void PointerDispatcher::finger_move(GameObject& root, int finger, Vec2 position) {
    Pointer& p = pointers_[finger];
    PointerEvent base = make_event(finger, p, position);
    p.position = position;
    update_hover(p, raycast_tree(root, position), base);
    // A finger that is not down, such as a hovering mouse, stops here with only its hover updated.
    if (!p.down || !p.drag) return;
    if (!p.dragging && distance(position, p.press_position) > kDragThreshold) {
        p.dragging = true;
        send(p.drag.get(), kBeginDrag, &Component::on_begin_drag, base);
    }
    if (!p.dragging) return;
    // Later moves of the same drag come in here again with the press already empty, and send
    // ignores a null target, so up is heard once.
    if (!(p.press == p.drag)) {
        GameObject* lost = p.press.get();
        p.press.reset();
        p.eligible_for_click = false;
        send(lost, kPointerUp, &Component::on_pointer_up, base);
        base.pressed.reset();
    }
    send(p.drag.get(), kDrag, &Component::on_drag, base);
}

void PointerDispatcher::finger_up(GameObject& root, int finger, Vec2 position, bool cancelled) {
    auto it = pointers_.find(finger);
    if (it == pointers_.end() || !it->second.down) return;
    // A release at a new place is played as a move first. With a down at (0, 0) and an up at (20,
    // 0), the distance 20 passes the threshold of 10 and the drag begins before it ends.
    if (!cancelled && !(position == it->second.position)) finger_move(root, finger, position);
    // The state is taken out of the map before the release handlers run, so press_target already
    // answers null to them.
    Pointer p = std::move(pointers_[finger]);
    pointers_.erase(finger);
    if (cancelled) position = p.position;

    PointerEvent base = make_event(finger, p, position);
    GameObject* press = p.press.get();
    send(press, kPointerUp, &Component::on_pointer_up, base);
    if (!cancelled && press && p.eligible_for_click) {
        // The hit is looked up after the up handlers, so what they changed in the scene counts for
        // the click.
        GameObject* hit = raycast_tree(root, position);
        if (pointer_handler_object(hit, kPointerClick) == press)
            send(press, kPointerClick, &Component::on_pointer_click, base);
    }
    if (p.dragging) send(p.drag.get(), kEndDrag, &Component::on_end_drag, base);
    exit_all(p, base);
}

Vec2 PointerDispatcher::last_position(int finger) const {
    auto it = pointers_.find(finger);
    return it == pointers_.end() ? Vec2{} : it->second.position;
}

GameObject* PointerDispatcher::press_target(int finger) const {
    // A hovering finger has an entry too, so being in the map does not mean being down.
    auto it = pointers_.find(finger);
    return it == pointers_.end() || !it->second.down ? nullptr : it->second.press.get();
}

bool PointerDispatcher::dragging(int finger) const {
    auto it = pointers_.find(finger);
    return it != pointers_.end() && it->second.dragging;
}

}  // namespace wz
