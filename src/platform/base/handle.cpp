// The object registry: a slot array with generations, in the manner of Box2D's ids.
#include "platform/base/handle.h"

namespace wz {
namespace {

// Maps ids to live objects through one process-wide slot array. Adding takes the last freed slot,
// or grows the array, and raises the slot's generation; removing empties the slot and queues it
// for reuse. Lookup compares generations, so an old id finds nothing.
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

struct Registry {
    std::vector<Slot> slots{1};  // slot 0 stays empty so a default id never resolves
    std::vector<uint32_t> free_list;
    size_t live = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

ObjectId ObjectDB::add(Object* object) {
    auto& r = registry();
    uint32_t index;
    if (!r.free_list.empty()) {
        index = r.free_list.back();
        r.free_list.pop_back();
    } else {
        index = uint32_t(r.slots.size());
        r.slots.emplace_back();
    }
    Slot& s = r.slots[index];
    s.object = object;
    // Slot 1 first gives {1, 1}, then after a remove and an add {1, 2}. On wrapping round it skips
    // 0, which marks an invalid id.
    if (++s.generation == 0) s.generation = 1;
    ++r.live;
    return {index, s.generation};
}

void ObjectDB::remove(ObjectId id) {
    auto& r = registry();
    if (id.index == 0 || id.index >= r.slots.size()) return;
    Slot& s = r.slots[id.index];
    // A stale or repeated remove stops here, so no slot enters free_list twice.
    if (s.generation != id.generation || !s.object) return;
    s.object = nullptr;
    r.free_list.push_back(id.index);
    --r.live;
}

Object* ObjectDB::get(ObjectId id) {
    auto& r = registry();
    if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

size_t ObjectDB::live_count() { return registry().live; }

}  // namespace wz
