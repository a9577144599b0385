// Base of the gesture components: components that take fingers from Input and recognise moves.
#pragma once

#include <vector>

#include "platform/input/finger_listener.h"
#include "platform/scene/component.h"
#include "platform/scene/fresh_on_copy.h"

namespace wz {

class Input;

// Up to two fingers followed together, for the two-finger gestures.
class FingerPair {
public:
    bool full() const { return fingers_.size() == 2; }
    bool empty() const { return fingers_.empty(); }
    bool has(int finger) const;
    void add(int finger, Vec2 position);
    void update(int finger, Vec2 position);
    void remove(int finger);
    void clear() { fingers_.clear(); }
    // Distance between the two fingers; 0 unless full.
    float spread() const;

private:
    struct Entry {
        int finger;
        Vec2 position;
    };
    std::vector<Entry> fingers_;
};

// A gesture takes a finger by the rule of finger_reaches (platform/input/raycast.h), so the
// full-screen input mask, or a button on top, keeps fingers from it. Switching a gesture off
// (or hiding its object) lets go of its fingers; each gesture says what that ends.
class Gesture : public Component, public FingerListener {
protected:
    bool reaches(const FingerSample& finger, GameObject* hit, bool anywhere) const;
    Input* input() const;
    double now() const;
    // True while the object is being destroyed or the scene is shutting down: nobody should hear
    // of gestures ending then.
    bool going_away() const;

    void on_disable() override { let_go(); }
    virtual void let_go() = 0;
};

}  // namespace wz
