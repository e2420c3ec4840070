// operator new and delete for a test program, by malloc and free, with a
// limit a test can set. Every form is replaced, the sized and nothrow ones
// included, so that memory is never freed by a form that did not allocate
// it (which AddressSanitizer reports).
#include "support/AllocationLimit.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace orvanta::testing {
namespace {

std::atomic<std::size_t> limit{std::numeric_limits<std::size_t>::max()};
std::atomic<std::size_t> refusals{0};

void* Allocate(std::size_t size) noexcept {
  if (size > limit.load(std::memory_order_relaxed)) {
    refusals.fetch_add(1, std::memory_order_relaxed);
    return nullptr;
  }
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

AllocationLimit::AllocationLimit(std::size_t bytes) {
  refusals = 0;
  limit = bytes;
}

AllocationLimit::~AllocationLimit() { limit = std::numeric_limits<std::size_t>::max(); }

std::size_t AllocationLimit::refused() { return refusals; }

}  // namespace orvanta::testing

void* operator new(std::size_t size) {
  if (void* memory = orvanta::testing::Allocate(size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return orvanta::testing::Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return orvanta::testing::Allocate(size);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
