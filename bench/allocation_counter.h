#pragma once

// Counts the C++ heap allocations of a benchmark program by replacing the global operator new.
// A replacement must be defined once per program: include this in one file of each benchmark.
// Box2D's own block allocator and plain malloc are not counted.

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long long> allocations{0};
/// While set, each allocation writes its call stack to stderr (addresses for addr2line), to find
/// what allocates in a stretch that should not.
inline std::atomic<bool> traceAllocations{false};

inline void TraceAllocation() {
    if (!traceAllocations.exchange(false)) return;
    void* frames[16];
    const int n = ::backtrace(frames, 16);
    ::backtrace_symbols_fd(frames, n, 2);
    ::write(2, "--\n", 3);
    traceAllocations = true;
}
}  // namespace bench

void* operator new(std::size_t n) {
    ++bench::allocations;
    bench::TraceAllocation();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
