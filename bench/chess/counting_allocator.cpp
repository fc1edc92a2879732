/*
 * Replaces global operator new and delete with versions over malloc, aligned_alloc and free,
 * counting the requests on the way. The throwing forms pass their result through OrThrow, while
 * the nothrow forms hand a null back. One counter serves all threads and is never reset, so a
 * measurement is the difference between two readings.
 */
#include "counting_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so it is ready even when another file's static initialiser allocates
// first.
std::atomic<uint64_t> allocationCount{0};

void* CountedAllocation(std::size_t size) noexcept {
  // Relaxed order is enough, as the count guards no other memory. A request that then fails is
  // counted too.
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which OrThrow would take for a failure.
  return std::malloc(size == 0 ? 1 : size);
}

void* CountedAlignedAllocation(std::size_t size, std::align_val_t alignment) noexcept {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  // The division below rounds up: 20 bytes at alignment 16 give 35 / 16 = 2 blocks, so 32 bytes.
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  return std::aligned_alloc(align, (size + align - 1) / align * align);
}

// A throwing operator new must not return null, so failure becomes bad_alloc here.
void* OrThrow(void* memory) {
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

}  // namespace

namespace BenchSupport {

uint64_t AllocationCount() { return allocationCount.load(std::memory_order_relaxed); }

}  // namespace BenchSupport

void* operator new(std::size_t size) { return OrThrow(CountedAllocation(size)); }
void* operator new[](std::size_t size) { return OrThrow(CountedAllocation(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return OrThrow(CountedAlignedAllocation(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return OrThrow(CountedAlignedAllocation(size, alignment));
}

// free needs neither size nor alignment, accepts null, and releases memory from malloc and
// aligned_alloc alike.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
