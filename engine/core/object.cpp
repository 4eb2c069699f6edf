/*
 * Gives each live object a slot and a generation number, so an id can be checked after its object
 * has gone. The constructor reuses a freed slot or appends one; the destructor clears the slot and
 * moves its generation on, and Resolve compares the two. Everything rests on one process-wide
 * table.
 */
#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{1};  // slot 0 is never used, so a zeroed id is "none"
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

Object::Object() {
    Registry& r = registry();
    uint32_t index;
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    r.slots[index].object = this;
    id = {index, r.slots[index].generation};
    ++r.live;
}

Object::~Object() {
    Registry& r = registry();
    Slot& slot = r.slots[id.index];
    slot.object = nullptr;
    // Generation 0 is reserved for "none"; skip it when the counter wraps.
    if (++slot.generation == 0) slot.generation = 1;
    // After an object with slot 5, generation 1 dies, the slot holds generation 2, so the old id
    // still resolves to null once the slot is reused.
    r.freeSlots.push_back(id.index);
    --r.live;
}

Object* Object::Resolve(ObjectId id) {
    if (id.IsNone()) return nullptr;
    Registry& r = registry();
    if (id.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

size_t Object::LiveCount() { return registry().live; }

}  // namespace engine
