/*
 * Lets callers treat any Variant as a container without checking its kind. Each function tries the
 * Dictionary alternative, then the Collection one where it applies, and falls back to an empty
 * answer: a zero count, nothing, nil or nullptr.
 */
#include "core/settings/Storage.h"

#include "core/settings/Collection.h"
#include "core/settings/Dictionary.h"

namespace orvanta {
namespace {

const Dictionary* AsDictionary(const Variant& storage) {
  // Null both when the Variant holds another kind and when it holds an empty shared pointer.
  const auto* dictionary = storage.get<std::shared_ptr<Dictionary>>();
  return dictionary ? dictionary->get() : nullptr;
}

const Collection* AsCollection(const Variant& storage) {
  const auto* collection = storage.get<std::shared_ptr<Collection>>();
  return collection ? collection->get() : nullptr;
}

const Variant& Nil() {
  // A function-local static nil outlives every call, so StorageValue can return a reference even
  // when it has no value to give.
  static const Variant nil;
  return nil;
}

}  // namespace

std::size_t StorageCount(const Variant& storage) {
  if (const Dictionary* dictionary = AsDictionary(storage)) return dictionary->Count();
  if (const Collection* collection = AsCollection(storage)) return collection->Count();
  return 0;
}

std::optional<std::string_view> StorageKey(const Variant& storage, std::size_t index) {
  const Dictionary* dictionary = AsDictionary(storage);
  if (!dictionary || index >= dictionary->Count()) return std::nullopt;
  return dictionary->Key(index);
}

const Variant& StorageValue(const Variant& storage, std::size_t index) {
  // An index past the count gives nil rather than failing.
  if (const Dictionary* dictionary = AsDictionary(storage); dictionary && index < dictionary->Count()) {
    return dictionary->ValueAt(index);
  }
  if (const Collection* collection = AsCollection(storage); collection && index < collection->Count()) {
    return collection->Item(index);
  }
  return Nil();
}

const Variant* StorageByKey(const Variant& storage, std::string_view key) {
  const Dictionary* dictionary = AsDictionary(storage);
  return dictionary ? dictionary->Find(key) : nullptr;
}

}  // namespace orvanta
