// Lookups in the component registry, which is filled once at start-up and only read afterwards.
#include "platform/reflect/type_registry.h"

namespace wz {

const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const HandlerInfo* TypeInfo::handler(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& h : t->handlers)
            if (h.name == n) return &h;
    return nullptr;
}

bool TypeInfo::is_a(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

void TypeInfo::for_each_field(const std::function<void(const FieldInfo&)>& fn) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields) fn(f);
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = by_type_.find(type);
    return it == by_type_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, info] : by_name_) out.push_back(info.get());
    return out;
}

const TypeInfo& TypeRegistry::unregistered(const std::type_info& type) {
    // A type used before it was registered still answers, with its compiler name, so that the
    // mistake shows in messages instead of crashing.
    static std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> placeholders;
    auto& slot = placeholders[std::type_index(type)];
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->name = type.name();
        slot->type = std::type_index(type);
    }
    return *slot;
}

}  // namespace wz
