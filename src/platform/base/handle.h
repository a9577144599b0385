// Generation-checked handles: every engine object is named by an id that goes dead with it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace wz {

// Index into the object registry plus the generation the slot had when the object was made,
// so a handle to a destroyed object never resolves to whatever reuses its slot.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    constexpr bool valid() const { return generation != 0; }
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr uint64_t packed() const { return (uint64_t(generation) << 32) | index; }
};

class Object;

// The registry of live engine objects. Single-threaded like the rest of the scene.
class ObjectDB {
public:
    static ObjectId add(Object* object);
    static void remove(ObjectId id);
    static Object* get(ObjectId id);
    static size_t live_count();
};

// Base of everything a handle can name (game objects and components).
class Object {
public:
    Object() : id_(ObjectDB::add(this)) {}
    // A copy is a new object with an id of its own.
    Object(const Object&) : id_(ObjectDB::add(this)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { ObjectDB::remove(id_); }

    ObjectId id() const { return id_; }

private:
    ObjectId id_;
};

// A checked reference: resolves to nullptr once its object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? object->id() : ObjectId{}) {}
    explicit Ref(ObjectId id) : id_(id) {}

    T* get() const {
        Object* o = ObjectDB::get(id_);
        return o ? dynamic_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }

private:
    ObjectId id_;
};

}  // namespace wz
