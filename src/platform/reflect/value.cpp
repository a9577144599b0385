// Names of value kinds, for load errors that say what was expected.
#include "platform/reflect/value.h"

namespace wz {

// Maps a ValueKind to a string literal, which the caller must not free. The switch has no default,
// so a compiler that warns about unhandled enumerators can point out a new kind.
const char* kind_name(ValueKind kind) {
    switch (kind) {
        case ValueKind::None: return "nothing";
        case ValueKind::Bool: return "bool";
        case ValueKind::Int: return "int";
        case ValueKind::Float: return "float";
        case ValueKind::String: return "string";
        case ValueKind::Vec2: return "vec2";
        case ValueKind::Vec3: return "vec3";
        case ValueKind::Color: return "color";
        case ValueKind::Sprite: return "sprite";
        case ValueKind::Object: return "object";
        case ValueKind::Component: return "component";
        case ValueKind::Event: return "event";
        case ValueKind::List: return "list";
    }
    // Reached only by a number cast to ValueKind that matches no enumerator.
    return "?";
}

}  // namespace wz
