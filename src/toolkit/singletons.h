// Two singleton bases for components: one that remembers the first of its kind, one that finds
// or makes its instance on first use.
#pragma once

#include <mutex>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace wz::game {

// The object MonoSingleton makes when the scene has no component of the type.
inline constexpr const char* kSingletonObjectName = "TempObj";

// class Foo : public ComponentOf<Foo, SingletonBehaviour<Foo>> {...};
// The first Foo to wake becomes Foo::Instance; later ones neither replace it nor go away. A Foo
// that overrides awake or on_destroy calls these first.
template <class T>
class SingletonBehaviour : public Component {
public:
    static inline Ref<T> Instance;

    static void ResetClassState() { Instance.reset(); }

protected:
    void awake() override {
        if (!Instance) Instance = static_cast<T*>(this);
    }
    void on_destroy() override {
        if (Instance.get() == static_cast<T*>(this)) Instance.reset();
    }
};

// class Foo : public ComponentOf<Foo, MonoSingleton<Foo>> {...};
// Foo::Instance(scene) is the Foo already in the scene, or else a new one on an object named
// "TempObj"; found or made once and kept until it is destroyed.
template <class T>
class MonoSingleton : public Component {
public:
    static T* Instance(Scene& scene) {
        if (!_instance) {
            // Everything runs on the main thread; the lock is there all the same. Recursive, since
            // the new component's awake may ask for the instance it is about to become (and then
            // finds itself in the scene).
            std::lock_guard<std::recursive_mutex> hold(_lock());
            T* found = scene.find_component<T>();
            if (!found) found = scene.create(kSingletonObjectName)->add_component<T>();
            _instance = found;
        }
        return _instance.get();
    }

    static void ResetClassState() { _instance.reset(); }

protected:
    static inline Ref<T> _instance;

    // Made once per type, the first time the type asks for it.
    static std::recursive_mutex& _lock() {
        static std::recursive_mutex lock;
        return lock;
    }
};

}  // namespace wz::game
