// Dynamically typed values that layouts, bindings and play scripts pass to typed engine fields.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/math.h"

namespace wz {

// A sprite by its name in the sprite alias table; layouts say "sprite": "elephant".
struct Sprite {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const Sprite&) const = default;
};

enum class ValueKind {
    None,
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Color,
    Sprite,
    Object,     // a game object, by handle
    Component,  // a component of a named type, by handle
    Event,      // a list of bindings to handlers
    List,
};

const char* kind_name(ValueKind kind);

struct Value {
    using Scalar = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Color,
                                Sprite, ObjectId>;
    Scalar scalar;
    std::vector<Value> list;
    bool is_list = false;

    Value() = default;
    Value(bool b) : scalar(b) {}
    Value(int i) : scalar(i) {}
    Value(float f) : scalar(f) {}
    Value(const char* s) : scalar(std::string(s)) {}
    Value(std::string s) : scalar(std::move(s)) {}
    Value(Vec2 v) : scalar(v) {}
    Value(Vec3 v) : scalar(v) {}
    Value(Color c) : scalar(c) {}
    Value(Sprite s) : scalar(std::move(s)) {}
    Value(ObjectId id) : scalar(id) {}
    static Value make_list(std::vector<Value> items) {
        Value v;
        v.list = std::move(items);
        v.is_list = true;
        return v;
    }

    bool empty() const { return !is_list && std::holds_alternative<std::monostate>(scalar); }
    template <class T>
    const T* as() const& { return std::get_if<T>(&scalar); }
    // The pointer would outlive a temporary value: keep the value, then ask.
    template <class T>
    const T* as() const&& = delete;
};

}  // namespace wz
