#pragma once

// Touching collider pairs of the physics world; internal to the physics sources.

#include <cstddef>
#include <cstdint>
#include <vector>

class b2Contact;

namespace engine {

class Collider2D;

/// Two colliders in touch. One pair may gather several Box2D contacts (a collider split into
/// convex pieces); it begins with the first and ends with the last.
struct ContactPair {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    b2Contact* representative = nullptr;  // one touching contact, for the stay call's points
    uint64_t key = 0;
    int64_t enteredStep = -1;
    // The component-set and attachment counts at which neither side had a stay handler.
    uint32_t deafComponents = 0, deafAttachments = 0;
    int touching = 0;
    bool trigger = false;
    bool inUse = false;
};

/// The pairs in a slot pool (slots never move, so a dispatch loop may index them while handlers
/// end pairs) with an open-addressing index by key; nothing is allocated once it has grown.
class ContactPairTable {
public:
    static uint64_t Key(uint32_t serialA, uint32_t serialB) {
        return serialA < serialB ? (uint64_t(serialA) << 32) | serialB : (uint64_t(serialB) << 32) | serialA;
    }

    ContactPair* Find(uint64_t key);
    /// A fresh pair for a key not in the table.
    ContactPair& Insert(uint64_t key);
    void Erase(ContactPair& pair);

    size_t SlotCount() const { return slots.size(); }
    ContactPair& Slot(size_t i) { return slots[i]; }
    size_t Size() const { return used; }

private:
    size_t Home(uint64_t key) const;
    void Grow();

    std::vector<ContactPair> slots;
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> index;  // slot + 1, or 0 for an empty bucket
    size_t used = 0;
};

}  // namespace engine
