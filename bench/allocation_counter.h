#pragma once

// Counts the C++ heap allocations of a benchmark program by replacing the global operator new.
// A replacement must be defined once per program: include this in one file of each benchmark.
// Box2D's own block allocator and plain malloc are not counted.

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long long> allocations{0};
}  // namespace bench

void* operator new(std::size_t n) {
    ++bench::allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
