#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/settings/Colour.h"
#include "core/settings/FolderItem.h"
#include "core/settings/MemoryBlock.h"
#include "core/settings/OtherObject.h"
#include "core/settings/SettingsDate.h"

namespace orvanta {

class Dictionary;
class Collection;

// The kinds of value a Variant carries, in the order of its alternatives.
enum class VariantKind {
  Nil,
  Int32,
  Int64,
  Single,
  Double,
  Date,
  Text,
  Boolean,
  Colour,
  Dictionary,
  Collection,
  MemoryBlock,
  FolderItem,
  Other,
};

// One settings value. Dictionaries and collections are shared objects: copies
// of a Variant refer to the same dictionary, and equality compares identity.
class Variant {
public:
  using Storage = std::variant<std::monostate, std::int32_t, std::int64_t, float, double, CalendarDateTime,
                               std::string, bool, Colour, std::shared_ptr<Dictionary>,
                               std::shared_ptr<Collection>, MemoryBlock, FolderItem, OtherObject>;

  Variant() = default;
  // Signed integers of up to 32 bits (and narrower unsigned ones) are Int32,
  // wider ones Int64. Unsigned 64-bit values may not fit and must be cast.
  template <std::integral T>
  requires(!std::same_as<T, bool> && !(std::is_unsigned_v<T> && sizeof(T) >= 8)) Variant(T number) {
    if constexpr (sizeof(T) < 4 || (sizeof(T) == 4 && std::is_signed_v<T>)) {
      value_ = static_cast<std::int32_t>(number);
    } else {
      value_ = static_cast<std::int64_t>(number);
    }
  }
  Variant(float number) : value_(number) {}
  Variant(double number) : value_(number) {}
  Variant(bool flag) : value_(flag) {}
  Variant(const char* text) : value_(std::string(text ? text : "")) {}
  Variant(std::string text) : value_(std::move(text)) {}
  Variant(std::string_view text) : value_(std::string(text)) {}
  // Any other pointer would otherwise silently become a boolean.
  template <class T>
  requires(!std::same_as<std::remove_cv_t<T>, char>) Variant(T*)
  = delete;
  Variant(CalendarDateTime date) : value_(date) {}
  Variant(Colour colour) : value_(colour) {}
  Variant(std::shared_ptr<Dictionary> dictionary);
  Variant(std::shared_ptr<Collection> collection);
  Variant(MemoryBlock block) : value_(std::move(block)) {}
  Variant(FolderItem item) : value_(std::move(item)) {}
  Variant(OtherObject object) : value_(std::move(object)) {}

  VariantKind kind() const { return static_cast<VariantKind>(value_.index()); }
  bool isNil() const { return kind() == VariantKind::Nil; }

  // The alternative of type T, or nullptr when the value is of another kind.
  template <class T>
  const T* get() const {
    return std::get_if<T>(&value_);
  }
  // Either integer kind; nothing for every other kind.
  std::optional<std::int64_t> integer() const;
  // Either floating-point kind; nothing for every other kind.
  std::optional<double> real() const;
  // A dictionary or collection value; empty for every other kind.
  std::shared_ptr<Dictionary> dictionary() const;
  std::shared_ptr<Collection> collection() const;

  // Equal when of the same family (integers, floating point, or one kind) and
  // equal in value: Int32 5 equals Int64 5, but never 5.0 or "5". Texts
  // compare byte for byte, so a change of letter case counts as a change.
  // Dictionaries, collections and other objects compare by identity.
  friend bool operator==(const Variant& left, const Variant& right);

private:
  Storage value_;
};

}  // namespace orvanta
