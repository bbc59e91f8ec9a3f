/*
 * Replaces global new and delete with malloc and free, counting calls to new per thread; frees are
 * not subtracted.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::uint64_t tAllocations = 0;
}

namespace BenchSupport {
std::uint64_t ThreadAllocations() {
    return tAllocations;
}
}  // namespace BenchSupport

void* operator new(std::size_t size) {
    ++tAllocations;
    // malloc(0) may return null, so zero bytes become one.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
