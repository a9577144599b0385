// 2D trigger contacts between colliders on UI elements: enter, stay and exit, with tags.
#pragma once

#include <vector>

#include "platform/base/handle.h"

namespace wz {

class Engine;
class Collider2D;

// Once a frame, after the animators, every pair of enabled colliders on active objects is
// tested for overlap of their rotated boxes (at least one side a trigger, never two colliders
// of one object). The changes since the last step are collected first and delivered after the
// test, to every component on both objects (enabled or not, as a disabled script may want to
// wake on a contact): exits, then enters, then stays, each in a fixed order.
//
// A collider that is disabled, or whose object goes inactive or is being destroyed, has its
// contacts end at the next step. One destroyed after the last step (so it would be freed
// before the next) ends them as it goes, while it can still be named as the other side.
// Contacts are delivered only to active objects, and exits not to objects being destroyed.
class TriggerWorld {
public:
    explicit TriggerWorld(Engine& engine);
    ~TriggerWorld();

    // Frame phase: finds overlapping colliders and delivers contact events.
    void step();

    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    // The collider is being destroyed: its remaining contacts exit now.
    void forget(Collider2D& collider);

    size_t collider_count() const { return colliders_.size(); }
    size_t contact_count() const { return contacts_.size(); }
    // Whether the last step saw these two in contact.
    bool touching(const Collider2D& a, const Collider2D& b) const;

private:
    struct Contact {
        Ref<Collider2D> a, b;  // a was enabled first, so it hears of the contact first
    };

    Engine& engine_;
    std::vector<Ref<Collider2D>> colliders_;  // in the order they were enabled
    std::vector<Contact> contacts_;           // in the order they began
};

}  // namespace wz
