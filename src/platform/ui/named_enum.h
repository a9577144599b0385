// Lets a widget's enum field be reflected by name, so layouts write "integer" rather than 1.
#pragma once

#include <array>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/reflect/type_registry.h"

namespace wz {

// Specialise with `static constexpr std::array<std::pair<E, const char*>, N> names{...}`.
template <class E>
struct EnumNames;

template <class E, class = void>
struct HasEnumNames : std::false_type {};
template <class E>
struct HasEnumNames<E, std::void_t<decltype(EnumNames<E>::names)>> : std::true_type {};

template <class E>
const char* enum_name(E e) {
    for (const auto& [v, n] : EnumNames<E>::names)
        if (v == e) return n;
    return "";
}

namespace detail {

// A named enum travels as its name; a plain number is taken as the enumerator's position.
template <class E>
struct ValueTraits<E, std::enable_if_t<HasEnumNames<E>::value>> {
    static constexpr ValueKind kind = ValueKind::String;
    static Value to_value(const E& e) { return Value(std::string(enum_name(e))); }
    static bool from_value(const Value& v, E& out) {
        if (auto s = v.as<std::string>()) {
            for (const auto& [e, n] : EnumNames<E>::names)
                if (*s == n) {
                    out = e;
                    return true;
                }
            return false;
        }
        if (auto i = v.as<int>()) {
            if (*i < 0 || size_t(*i) >= EnumNames<E>::names.size()) return false;
            out = EnumNames<E>::names[*i].first;
            return true;
        }
        return false;
    }
};

}  // namespace detail
}  // namespace wz
