#pragma once

#include <cstddef>
#include <vector>

#include "core/settings/Variant.h"

namespace orvanta {

// An ordered list of values; items are counted from 0.
class Collection {
public:
  std::size_t Count() const { return items_.size(); }
  const Variant& Item(std::size_t index) const { return items_.at(index); }
  void Add(Variant value) { items_.push_back(std::move(value)); }

private:
  std::vector<Variant> items_;
};

}  // namespace orvanta
