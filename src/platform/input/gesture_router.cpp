// Gesture routing: which listeners took which finger, and the per-frame settle.
#include "platform/input/gesture_router.h"

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace wz {

namespace {

// Follows each finger from down to up on behalf of the listeners that took it. finger_down() opens
// a track and offers the finger round, finger_move() and finger_up() pass samples to the takers,
// and settle() closes the frame for the engaged listeners. Components are kept as Refs and looked
// up again before these calls, so one that is gone or switched off hears nothing more, not even
// the release.
FingerListener* listener_of(const Ref<Component>& r) {
    Component* c = r.get();
    if (!c || !c->is_active_and_enabled()) return nullptr;
    return dynamic_cast<FingerListener*>(c);
}

void add_once(std::vector<Ref<Component>>& list, Component* c) {
    Ref<Component> r(c);
    if (std::find(list.begin(), list.end(), r) == list.end()) list.push_back(r);
}

}  // namespace

template <class Fn>
void GestureRouter::each_taker(Track& track, Fn&& fn) {
    auto takers = track.takers;  // a listener may switch others off while it runs
    for (auto& r : takers)
        if (FingerListener* l = listener_of(r)) fn(*l);
}

void GestureRouter::finger_down(Scene& scene, int finger, Vec2 position, double now,
                                GameObject* hit) {
    // A repeated down is ignored until finger_up() erases the track.
    if (tracks_.count(finger)) return;
    Track& track = tracks_[finger];
    track.sample = {finger, position, {}, position, now};
    std::vector<Component*> candidates;
    // Candidates are gathered first, so no take_finger() runs inside the scene walk.
    scene.for_each_active_component([&](Component& c) {
        if (dynamic_cast<FingerListener*>(&c)) candidates.push_back(&c);
    });
    for (Component* c : candidates) {
        if (!c->is_active_and_enabled()) continue;
        FingerSample sample = tracks_[finger].sample;
        if (dynamic_cast<FingerListener*>(c)->take_finger(sample, hit)) {
            tracks_[finger].takers.emplace_back(c);
            add_once(engaged_, c);
        }
    }
}

void GestureRouter::finger_move(int finger, Vec2 position) {
    auto it = tracks_.find(finger);
    if (it == tracks_.end()) return;
    FingerSample& s = it->second.sample;
    s.delta = position - s.position;
    s.position = position;
    FingerSample sample = s;
    each_taker(it->second, [&](FingerListener& l) { l.finger_moved(sample); });
}

void GestureRouter::finger_up(int finger, Vec2 position, bool cancelled) {
    auto it = tracks_.find(finger);
    if (it == tracks_.end()) return;
    // A lift somewhere new goes out as a move first, so the release itself can carry a zero delta.
    // A cancel ignores the position passed in and keeps the last known one.
    if (!cancelled && !(position == it->second.sample.position)) finger_move(finger, position);
    Track track = std::move(tracks_[finger]);
    tracks_.erase(finger);
    track.sample.delta = {};
    each_taker(track, [&](FingerListener& l) { l.finger_released(track.sample, cancelled); });
}

void GestureRouter::settle() {
    auto engaged = engaged_;
    for (auto& r : engaged)
        if (FingerListener* l = listener_of(r)) l->fingers_settled();
    // Pruned only after settling, so a listener whose last finger lifted this frame is still
    // settled once.
    std::erase_if(engaged_, [](const Ref<Component>& r) {
        FingerListener* l = listener_of(r);
        return !l || !l->holds_fingers();
    });
}

}  // namespace wz
