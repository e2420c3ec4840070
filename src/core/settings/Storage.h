#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/Variant.h"

namespace orvanta {

// Uniform access to the two storages, a Dictionary and a Collection; any
// other value counts as an empty storage.

std::size_t StorageCount(const Variant& storage);
// The i-th key of a dictionary; nothing for a collection or any other value.
std::optional<std::string_view> StorageKey(const Variant& storage, std::size_t index);
// The i-th value of a dictionary or the i-th item of a collection; nil otherwise.
const Variant& StorageValue(const Variant& storage, std::size_t index);
// The value under the key in a dictionary; nullptr when absent or not a dictionary.
const Variant* StorageByKey(const Variant& storage, std::string_view key);

}  // namespace orvanta
