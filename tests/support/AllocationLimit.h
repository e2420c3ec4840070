#pragma once

#include <cstddef>

namespace orvanta::testing {

// While one lives, every allocation through operator new of more than
// `bytes` bytes fails with std::bad_alloc, as it would when memory runs
// out. A test program that uses it links AllocationLimit.cpp, which puts
// operator new and delete in place for the whole program.
class AllocationLimit {
public:
  explicit AllocationLimit(std::size_t bytes);
  ~AllocationLimit();
  AllocationLimit(const AllocationLimit&) = delete;
  AllocationLimit& operator=(const AllocationLimit&) = delete;

  // Allocations refused since the limit was set.
  static std::size_t refused();
};

}  // namespace orvanta::testing
