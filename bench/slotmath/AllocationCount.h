#pragma once
// Counts the allocations of each thread (the program's operator new is replaced), so a benchmark
// can report what its loop allocates.
#include <cstdint>

namespace BenchSupport {
// Allocations the calling thread has made so far.
std::uint64_t ThreadAllocations();
}  // namespace BenchSupport
