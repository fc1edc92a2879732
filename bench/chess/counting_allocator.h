#pragma once
#include <cstdint>

namespace BenchSupport {

// Heap allocations made through the global operator new since the program started. Linked into
// the allocation benchmark only: it replaces operator new and delete for the whole binary.
uint64_t AllocationCount();

}  // namespace BenchSupport
