// Shared gesture plumbing: the finger-taking rule, clock access and two-finger bookkeeping.
#include "platform/gestures/gesture.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/raycast.h"
#include "platform/scene/scene.h"

namespace wz {

// Gives the gesture components their shared finger tracking and their guarded access to the
// engine. FingerPair stores fingers in the order they were added and finds them by number, so
// updating or removing an unknown finger changes nothing. The Gesture helpers fall back to a null
// input or time 0 when there is no engine.
bool FingerPair::has(int finger) const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [finger](const Entry& e) { return e.finger == finger; });
}

void FingerPair::add(int finger, Vec2 position) {
    if (!full() && !has(finger)) fingers_.push_back({finger, position});
}

void FingerPair::update(int finger, Vec2 position) {
    for (Entry& e : fingers_)
        if (e.finger == finger) e.position = position;
}

void FingerPair::remove(int finger) {
    std::erase_if(fingers_, [finger](const Entry& e) { return e.finger == finger; });
}

float FingerPair::spread() const {
    return full() ? distance(fingers_[0].position, fingers_[1].position) : 0.f;
}

bool Gesture::reaches(const FingerSample& finger, GameObject* hit, bool anywhere) const {
    // Judged from where the finger went down, not from where it is now.
    return game_object() && finger_reaches(*game_object(), finger.start_position, hit, anywhere);
}

Input* Gesture::input() const {
    Engine* e = engine();
    return e ? &e->input() : nullptr;
}

double Gesture::now() const {
    Engine* e = engine();
    return e ? e->clock().time() : 0.0;
}

bool Gesture::going_away() const {
    // Walks up to the root, since a destroy queued on a parent is not marked on this object.
    for (const GameObject* o = game_object(); o; o = o->parent())
        if (o->destroy_queued()) return true;
    Scene* s = scene();
    return !s || !s->root()->active_self();
}

}  // namespace wz
