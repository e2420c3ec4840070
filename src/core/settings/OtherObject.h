#pragma once

#include <memory>

namespace orvanta {

// Any object the settings cannot express; it is written as "null" (or "false"
// in a property list) and compares equal only to the same object.
struct OtherObject {
  std::shared_ptr<const void> object;

  friend bool operator==(const OtherObject&, const OtherObject&) = default;
};

}  // namespace orvanta
