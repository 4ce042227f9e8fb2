/*
 * Hands out slots for live objects and tells a current handle from a stale one. Acquire reuses a
 * freed index or adds a slot, and Release raises the slot's generation. Resolve returns the object
 * only while both generations match.
 */
#include "engine/scene/Object.h"

namespace engine {

std::vector<HandleRegistry::Slot>& HandleRegistry::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 is never used, so a zero id is always empty
    return slots;
}

std::vector<uint32_t>& HandleRegistry::FreeList() {
    static std::vector<uint32_t> free;
    return free;
}

HandleId HandleRegistry::Acquire(Object* object) {
    auto& slots = Slots();
    auto& free = FreeList();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void HandleRegistry::Release(HandleId id) {
    auto& slots = Slots();
    // A second release of one handle, as when ~Object follows ReleaseHandle, changes nothing: {1,
    // 1} no longer matches once slot 1 holds generation 2.
    if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    slots[id.index].object = nullptr;
    // Skips 0 on overflow, as generation 0 means no object.
    if (++slots[id.index].generation == 0) slots[id.index].generation = 1;
    FreeList().push_back(id.index);
}

Object* HandleRegistry::Resolve(HandleId id) {
    if (id.generation == 0) return nullptr;
    auto& slots = Slots();
    if (id.index >= slots.size()) return nullptr;
    const Slot& s = slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

Object::Object() : handle_(HandleRegistry::Acquire(this)) {}

Object::~Object() { HandleRegistry::Release(handle_); }

}  // namespace engine
