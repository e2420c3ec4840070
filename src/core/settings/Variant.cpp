/*
 * Builds container Variants and gives numeric access across widths, with equality that treats the
 * integer and the floating-point kinds each as one family.
 */
#include "core/settings/Variant.h"

#include "core/settings/Collection.h"
#include "core/settings/Dictionary.h"

namespace orvanta {

Variant::Variant(std::shared_ptr<Dictionary> dictionary) : value_(std::move(dictionary)) {}

Variant::Variant(std::shared_ptr<Collection> collection) : value_(std::move(collection)) {}

std::optional<std::int64_t> Variant::integer() const {
  // An Int32 is widened to 64 bits, so both integer kinds answer alike.
  if (const auto* number = get<std::int32_t>()) return *number;
  if (const auto* number = get<std::int64_t>()) return *number;
  return std::nullopt;
}

std::optional<double> Variant::real() const {
  if (const auto* number = get<float>()) return *number;
  if (const auto* number = get<double>()) return *number;
  return std::nullopt;
}

std::shared_ptr<Dictionary> Variant::dictionary() const {
  const auto* dictionary = get<std::shared_ptr<Dictionary>>();
  return dictionary ? *dictionary : nullptr;
}

std::shared_ptr<Collection> Variant::collection() const {
  const auto* collection = get<std::shared_ptr<Collection>>();
  return collection ? *collection : nullptr;
}

bool operator==(const Variant& left, const Variant& right) {
  if (const auto leftInteger = left.integer()) {
    // An integer on the left equals only an integer of the same value: Int32 5 and Int64 5 both
    // become 5. A real on the right gives nothing, so the two are unequal.
    return leftInteger == right.integer();
  }
  if (const auto leftReal = left.real()) {
    // A float is widened to double before comparing, so float 0.1f and double 0.1 differ.
    return leftReal == right.real();
  }
  // Other kinds equal only within the same alternative; shared pointers compare by address.
  return left.value_ == right.value_;
}

}  // namespace orvanta
