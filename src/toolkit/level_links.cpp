// Reaching a level script from a toolkit component without naming its class.
#include "toolkit/level_links.h"

#include <string>

#include "core/level_script.h"
#include "platform/base/log.h"
#include "platform/reflect/event.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace wz::game {

// Lets toolkit components work with a level they know only as a LevelScript: they find it by
// walking up the parents, then reach its handlers and fields by name through the reflected type.
// The reset clears the class-wide flags, which would otherwise outlast the level objects.
void reset_level_links() {
    Level88Shared::ResetClassState();
    Level24Shared::ResetClassState();
    Level74Shared::ResetClassState();
    Level122Shared::ResetClassState();
}

bool call_level(LevelScript* level, std::string_view handler, std::string_view caller,
                const Value& argument) {
    if (!level) {
        Log::warning(std::string(caller) + ": no level script to call " + std::string(handler));
        return false;
    }
    if (call_handler(*level, handler, argument)) return true;
    Log::warning(std::string(caller) + ": " + level->type().name + " has no handler " +
                 std::string(handler));
    return false;
}

Value level_field(const LevelScript* level, std::string_view field) {
    if (!level) return {};
    const FieldInfo* f = level->type().field(field);
    // An unknown name and a field without a getter both end as an empty value, with no warning.
    if (!f || !f->get) return {};
    return f->get(*level);
}

// The search starts at the parent, so a script on the object itself is not considered.
LevelScript* level_above(const GameObject* object) {
    if (!object) return nullptr;
    const GameObject* parent = object->parent();
    if (!parent) return nullptr;
    if (LevelScript* level = parent->get_component<LevelScript>()) return level;
    return parent->get_component_in_parent<LevelScript>();
}

// A null level gives an empty handle.
Ref<LevelScript> level_ref(LevelScript* level) {
    return level ? Ref<LevelScript>(static_cast<const Object*>(level)->id()) : Ref<LevelScript>();
}

}  // namespace wz::game
