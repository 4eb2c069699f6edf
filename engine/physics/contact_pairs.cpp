/*
 * Keeps contact pairs in a pool of slots and finds them by key through a separate linear-probing
 * index whose buckets hold slot + 1. Insert reuses a freed slot before adding one. Erase repairs
 * the probe chain, then frees the slot.
 */
#include "engine/physics/contact_pairs.h"

namespace engine {

size_t ContactPairTable::Home(uint64_t key) const {
    // Fibonacci hashing spreads the packed serials over the buckets.
    return size_t((key * 0x9E3779B97F4A7C15ull) >> 20) & (index.size() - 1);
}

ContactPair* ContactPairTable::Find(uint64_t key) {
    if (used == 0) return nullptr;
    size_t mask = index.size() - 1;
    // Stops at an empty bucket, which always exists because Insert keeps the index at most half
    // full.
    for (size_t h = Home(key);; h = (h + 1) & mask) {
        uint32_t s = index[h];
        if (s == 0) return nullptr;
        if (slots[s - 1].key == key) return &slots[s - 1];
    }
}

void ContactPairTable::Grow() {
    size_t capacity = index.empty() ? 64 : index.size() * 2;
    // Must precede the rehash, since Home masks with the current index size; doubling from 64
    // keeps that a power of two.
    index.assign(capacity, 0);
    size_t mask = capacity - 1;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].inUse) continue;
        size_t h = Home(slots[i].key);
        while (index[h] != 0) h = (h + 1) & mask;
        index[h] = uint32_t(i + 1);
    }
}

ContactPair& ContactPairTable::Insert(uint64_t key) {
    // The 33rd pair gives 66 > 64, so 64 buckets become 128; an empty index grows on the first
    // insert.
    if ((used + 1) * 2 > index.size()) Grow();
    uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = uint32_t(slots.size());
        slots.emplace_back();
        // Every slot may come free at once: the free list grows with the slots, not when a
        // touch ends mid-step.
        if (freeSlots.capacity() < slots.capacity()) freeSlots.reserve(slots.capacity());
    }
    slots[slot] = ContactPair{};
    slots[slot].key = key;
    slots[slot].inUse = true;
    size_t mask = index.size() - 1;
    size_t h = Home(key);
    while (index[h] != 0) h = (h + 1) & mask;
    index[h] = slot + 1;
    ++used;
    return slots[slot];
}

void ContactPairTable::Erase(ContactPair& pair) {
    uint32_t slot = uint32_t(&pair - slots.data());
    size_t mask = index.size() - 1;
    size_t i = Home(pair.key);
    while (index[i] != slot + 1) i = (i + 1) & mask;
    // Backward-shift deletion keeps every probe chain unbroken without tombstones.
    index[i] = 0;
    for (size_t j = (i + 1) & mask; index[j] != 0; j = (j + 1) & mask) {
        size_t k = Home(slots[index[j] - 1].key);
        // True when home k lies cyclically after hole i and up to j, so the entry stays reachable.
        // With 64 buckets, i = 62 and j = 1, home 63 stays but home 62 moves.
        bool between = i <= j ? (i < k && k <= j) : (i < k || k <= j);
        if (between) continue;
        index[i] = index[j];
        index[j] = 0;
        i = j;
    }
    pair.inUse = false;
    pair.a = pair.b = nullptr;
    pair.representative = nullptr;
    freeSlots.push_back(slot);
    --used;
}

}  // namespace engine
