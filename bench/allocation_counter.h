#pragma once

// Counts heap allocations by replacing the global operators new and delete. Include it in
// exactly one file of a benchmark program (each benchmark is one file), then read
// `allocation_counter::Count()` before and after the frames to measure.

#include <atomic>
#include <cstdlib>
#include <new>

namespace allocation_counter {

inline std::atomic<long long> allocations{0};

inline long long Count() {
  return allocations.load(std::memory_order_relaxed);
}

}  // namespace allocation_counter

// The replaced operators pair malloc with free; the compiler cannot see that they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  allocation_counter::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
