// Hands each new finger to the gesture components it reaches and follows it for them.
#pragma once

#include <map>
#include <vector>

#include "platform/base/handle.h"
#include "platform/input/finger_listener.h"

namespace wz {

class Component;
class GameObject;
class Scene;

class GestureRouter {
public:
    void finger_down(Scene& scene, int finger, Vec2 position, double now, GameObject* hit);
    void finger_move(int finger, Vec2 position);
    void finger_up(int finger, Vec2 position, bool cancelled);
    // End of the frame's finger events: every engaged listener judges what it has.
    void settle();

private:
    struct Track {
        FingerSample sample;
        std::vector<Ref<Component>> takers;
    };
    template <class Fn>
    void each_taker(Track& track, Fn&& fn);

    std::map<int, Track> tracks_;
    std::vector<Ref<Component>> engaged_;
};

}  // namespace wz
