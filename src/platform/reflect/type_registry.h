// The component registry: each type's name, its fields and its handlers, with their value kinds.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/reflect/event.h"
#include "platform/reflect/value.h"
#include "platform/scene/component.h"

namespace wz {

// Describes component classes at run time, so that code holding only names and Values can create
// components, reach their fields and call their handlers. TypeRegistry::add stores a TypeInfo and
// returns a Builder, whose field and handler calls wrap member pointers in type-erased functions;
// the traits in detail choose the ValueKind and the conversion at compile time. Those functions
// cast the Component they are given to the registered class without a check, so a description must
// be used with an object of its own type. Finish building a type before keeping pointers to its
// FieldInfo or HandlerInfo entries, since they live in vectors that grow.
class GameObject;

// An Event field fills only `event`, and other fields fill `set` and `get` instead. Test the
// function or the kind first, because calling an empty std::function throws.
struct FieldInfo {
    std::string name;
    ValueKind kind = ValueKind::None;
    ValueKind element_kind = ValueKind::None;  // for lists
    // For component-valued fields (and lists of them): the type's name and how to find it.
    std::function<std::string()> component_type;
    std::function<Component*(GameObject*)> find_component;
    // False when the value does not fit the field (an enum name it lacks, a list of the wrong
    // kind); the field keeps its value then.
    std::function<bool(Component&, const Value&)> set;
    std::function<Value(const Component&)> get;
    std::function<Event*(Component&)> event;  // for event fields
};

// `arg` stays None for a handler without a parameter, and its `call` ignores the Value. When a
// Value does not convert to the parameter, `call` returns without running the handler and reports
// nothing.
struct HandlerInfo {
    std::string name;
    ValueKind arg = ValueKind::None;
    std::function<std::string()> component_type;
    std::function<Component*(GameObject*)> find_component;
    std::function<void(Component&, const Value&)> call;
};

struct TypeInfo {
    std::string name;
    // std::type_index has no default constructor, so void stands in until the registry sets the
    // real type.
    std::type_index type = typeid(void);
    // Not owned; null ends the walk that field, handler and is_a make from the derived type
    // upwards. A derived entry therefore hides a base entry of the same name.
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract bases
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;

    const FieldInfo* field(std::string_view n) const;
    const HandlerInfo* handler(std::string_view n) const;
    // Compares addresses along the base chain, so a type is also itself.
    bool is_a(const TypeInfo& other) const;
    // Every field and handler, own first, then the bases'.
    void for_each_field(const std::function<void(const FieldInfo&)>& fn) const;
};

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};

}  // namespace detail

class TypeRegistry {
public:
    static TypeRegistry& instance();

    template <class T>
    class Builder;

    template <class T>
    Builder<T> add(std::string name);

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    // Does not fail for an unregistered T: the caller gets a placeholder with no fields, handlers,
    // base or `create`.
    template <class T>
    static const TypeInfo& of() {
        const TypeInfo* info = instance().find(std::type_index(typeid(T)));
        return info ? *info : unregistered(typeid(T));
    }
    std::vector<const TypeInfo*> all() const;

private:
    static const TypeInfo& unregistered(const std::type_info& type);
    // Owns the descriptions. The unique_ptr keeps each TypeInfo at one address when the map
    // rehashes, which by_type_, `base` pointers and live Builders depend on.
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> by_name_;
    std::unordered_map<std::type_index, TypeInfo*> by_type_;
    // Holds what repeated registrations write, so that their Builder has a live TypeInfo to fill.
    // Lookups do not search it.
    std::vector<std::unique_ptr<TypeInfo>> discarded_;
};

// Gives a component class its type() and clone() from the registry and its copy constructor.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    const TypeInfo& type() const override { return TypeRegistry::of<Derived>(); }
    // Copies exactly a Derived. A class derived further needs its own ComponentOf layer, or its
    // clone loses the added members.
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

namespace detail {

// How a C++ field or argument type maps onto a value kind.
template <class M, class Enable = void>
struct ValueTraits;

// Needs a Value constructor and a Scalar alternative for the type. The match is exact, with no
// conversion between kinds, and `out` is written only on success.
#define WZ_SIMPLE_TRAITS(CppType, Kind)                                               \
    template <>                                                                       \
    struct ValueTraits<CppType> {                                                     \
        static constexpr ValueKind kind = ValueKind::Kind;                            \
        static Value to_value(const CppType& v) { return Value(v); }                  \
        static bool from_value(const Value& v, CppType& out) {                        \
            if (auto p = v.as<CppType>()) { out = *p; return true; }                  \
            return false;                                                             \
        }                                                                             \
    };
WZ_SIMPLE_TRAITS(bool, Bool)
WZ_SIMPLE_TRAITS(std::string, String)
WZ_SIMPLE_TRAITS(Vec2, Vec2)
WZ_SIMPLE_TRAITS(Vec3, Vec3)
WZ_SIMPLE_TRAITS(Color, Color)
WZ_SIMPLE_TRAITS(Sprite, Sprite)
#undef WZ_SIMPLE_TRAITS

template <>
struct ValueTraits<int> {
    static constexpr ValueKind kind = ValueKind::Int;
    static Value to_value(int v) { return Value(v); }
    static bool from_value(const Value& v, int& out) {
        if (auto p = v.as<int>()) { out = *p; return true; }
        return false;
    }
};

template <>
struct ValueTraits<float> {
    static constexpr ValueKind kind = ValueKind::Float;
    static Value to_value(float v) { return Value(v); }
    static bool from_value(const Value& v, float& out) {
        if (auto p = v.as<float>()) { out = *p; return true; }
        if (auto p = v.as<int>()) { out = float(*p); return true; }  // 3 is a fine float
        return false;
    }
};

template <class T>
struct ValueTraits<Ref<T>> {
    static constexpr ValueKind kind =
        std::is_base_of_v<Component, T> ? ValueKind::Component : ValueKind::Object;
    static Value to_value(const Ref<T>& r) { return Value(r.id()); }
    static bool from_value(const Value& v, Ref<T>& out) {
        // An empty Value clears the reference and counts as success. A list is not empty, holds no
        // ObjectId and so is refused.
        if (v.empty()) { out.reset(); return true; }
        auto p = v.as<ObjectId>();
        if (!p) return false;
        out = Ref<T>(*p);
        return true;
    }
};

template <class E>
struct ValueTraits<std::vector<E>> {
    static constexpr ValueKind kind = ValueKind::List;
    static Value to_value(const std::vector<E>& items) {
        std::vector<Value> out;
        out.reserve(items.size());
        for (const auto& e : items) out.push_back(ValueTraits<E>::to_value(e));
        return Value::make_list(std::move(out));
    }
    static bool from_value(const Value& v, std::vector<E>& out) {
        if (!v.is_list) return false;
        // Converts into a separate vector so that a bad element leaves `out` whole: for a vector
        // of float, the list 1, "x" converts the 1, fails on "x" and changes nothing.
        std::vector<E> items(v.list.size());
        for (size_t i = 0; i < v.list.size(); ++i)
            if (!ValueTraits<E>::from_value(v.list[i], items[i])) return false;
        out = std::move(items);
        return true;
    }
};

// The component type a reference names, for finding it on an object at load time.
template <class M>
struct ComponentTarget {
    // There is no Target here, so code must test is_component with `if constexpr` before naming
    // it.
    static constexpr bool is_component = false;
};
template <class T>
struct ComponentTarget<Ref<T>> {
    static constexpr bool is_component = std::is_base_of_v<Component, T>;
    using Target = T;
};
// Inherits the single reference's answer, so a list of references reports the same Target as one
// reference.
template <class T>
struct ComponentTarget<std::vector<Ref<T>>> : ComponentTarget<Ref<T>> {};

// Handler arguments: plain values, or pointers to objects and components.
template <class A, class Enable = void>
struct ArgTraits {
    using Stored = A;
    static constexpr ValueKind kind = ValueTraits<A>::kind;
    static bool convert(const Value& v, Stored& out) { return ValueTraits<A>::from_value(v, out); }
    // Returns a copy that lasts until the handler returns, so a handler may take its argument by
    // const reference but must not keep that reference.
    static A pass(Stored& s) { return s; }
};

template <class T>
struct ArgTraits<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    using Stored = T*;
    static constexpr ValueKind kind =
        std::is_base_of_v<Component, T> ? ValueKind::Component : ValueKind::Object;
    // The id is resolved at each call, so no pointer is held between calls. An empty Value has no
    // ObjectId and fails here, unlike for a Ref field, so the handler never receives null.
    static bool convert(const Value& v, Stored& out) {
        auto p = v.as<ObjectId>();
        if (!p) return false;
        out = Ref<T>(*p).get();
        return out != nullptr;  // a destroyed target drops the call
    }
    static T* pass(Stored& s) { return s; }
};

}  // namespace detail

template <class T>
class TypeRegistry::Builder {
public:
    explicit Builder(TypeInfo& info) : info_(info) {}

    template <class B>
    Builder& base() {
        // The base must already be registered. Otherwise this stores the placeholder, and the
        // inherited fields stay out of reach even if the base is registered later.
        info_.base = &TypeRegistry::of<B>();
        return *this;
    }

    template <class M>
    Builder& field(std::string name, M T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        // The test is made at compile time so that ValueTraits is not instantiated for Event,
        // which has no plain value to get or set.
        if constexpr (std::is_same_v<M, Event>) {
            f.kind = ValueKind::Event;
            f.event = [member](Component& c) { return &(static_cast<T&>(c).*member); };
        } else {
            using Traits = detail::ValueTraits<M>;
            // A member type without a ValueTraits specialisation stops the build here, as the
            // primary template is only declared.
            f.kind = Traits::kind;
            if constexpr (detail::IsVector<M>::value)
                f.element_kind = detail::ValueTraits<typename detail::IsVector<M>::Element>::kind;
            if constexpr (detail::ComponentTarget<M>::is_component) {
                using Target = typename detail::ComponentTarget<M>::Target;
                // The name is looked up when asked for, not now, so the target type may be
                // registered after this field. An early lookup would fix the placeholder's
                // compiler name in place.
                f.component_type = [] { return TypeRegistry::of<Target>().name; };
                f.find_component = [](GameObject* go) -> Component* {
                    return find_on<Target>(go);
                };
            }
            f.set = [member](Component& c, const Value& v) {
                return Traits::from_value(v, static_cast<T&>(c).*member);
            };
            f.get = [member](const Component& c) {
                return Traits::to_value(static_cast<const T&>(c).*member);
            };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    Builder& handler(std::string name, void (T::*fn)()) {
        HandlerInfo h;
        h.name = std::move(name);
        h.call = [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); };
        info_.handlers.push_back(std::move(h));
        return *this;
    }

    template <class A>
    Builder& handler(std::string name, void (T::*fn)(A)) {
        using Arg = std::remove_cv_t<std::remove_reference_t<A>>;
        using Traits = detail::ArgTraits<Arg>;
        HandlerInfo h;
        h.name = std::move(name);
        h.arg = Traits::kind;
        if constexpr (std::is_pointer_v<Arg>) {
            using Target = std::remove_pointer_t<Arg>;
            if constexpr (std::is_base_of_v<Component, Target>) {
                h.component_type = [] { return TypeRegistry::of<Target>().name; };
                h.find_component = [](GameObject* go) -> Component* {
                    return find_on<Target>(go);
                };
            }
        }
        h.call = [fn](Component& c, const Value& v) {
            typename Traits::Stored arg{};
            if (!Traits::convert(v, arg)) return;
            (static_cast<T&>(c).*fn)(Traits::pass(arg));
        };
        info_.handlers.push_back(std::move(h));
        return *this;
    }

private:
    template <class Target>
    static Component* find_on(GameObject* go);

    TypeInfo& info_;
};

template <class T>
TypeRegistry::Builder<T> TypeRegistry::add(std::string name) {
    // Registering a type twice keeps the first description: tests and the game may both ask.
    if (by_type_.count(std::type_index(typeid(T)))) {
        discarded_.push_back(std::make_unique<TypeInfo>());
        return Builder<T>(*discarded_.back());
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = std::type_index(typeid(T));
    // An abstract class cannot be constructed, so `create` stays empty and callers must test it.
    if constexpr (!std::is_abstract_v<T>) info->create = [] { return std::make_unique<T>(); };
    // Taken before the move below, which leaves `info` null but does not move the TypeInfo itself.
    // For the same reason by_type_ is filled before by_name_.
    TypeInfo& ref = *info;
    by_type_[info->type] = info.get();
    by_name_[name] = std::move(info);
    return Builder<T>(ref);
}

}  // namespace wz

#include "platform/scene/game_object.h"

// Defined down here because GameObject is only forward-declared above, and the call to
// get_component needs the whole class. A null object gives null.
template <class T>
template <class Target>
wz::Component* wz::TypeRegistry::Builder<T>::find_on(GameObject* go) {
    return go ? go->template get_component<Target>() : nullptr;
}
