/*
 * Shared helpers for the settings tests. FileText builds file text with the platform's line end,
 * and ReadBytes and WriteBytes pass raw bytes through ReadFile and WriteFile. FolderNames lists a
 * folder's entries. SameContent compares Variants so that dictionaries and collections match by
 * their contents rather than by object identity.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "core/settings/Collection.h"
#include "core/settings/Dictionary.h"
#include "support/TempFolder.h"

namespace orvanta::testing {

using TemporaryFolder = TempFolder;

#if defined(_WIN32)
// Windows files end lines with CR LF, and FileText appends this after every line, the last one
// included.
inline constexpr std::string_view kEol = "\r\n";
#else
inline constexpr std::string_view kEol = "\n";
#endif

// The lines joined by the native line end, with a final one.
inline std::string FileText(std::initializer_list<std::string_view> lines) {
  // For example, FileText({"a", "b"}) gives "a\nb\n" off Windows, and an empty list gives an empty
  // string.
  std::string text;
  for (const std::string_view line : lines) {
    text += line;
    text += kEol;
  }
  return text;
}

inline std::string ReadBytes(const std::filesystem::path& file) { return ReadFile(file); }
inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  WriteFile(file, std::string(bytes));
}

// The names in a folder, to see that no temporary file is left behind.
inline std::set<std::string> FolderNames(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Equal values, comparing dictionaries and collections by content.
inline bool SameContent(const Variant& left, const Variant& right) {
  // Dictionaries match only when both sides have the same count, the same key at each index and
  // recursively matching values. Any other kind on the right fails.
  if (const auto leftDictionary = left.dictionary()) {
    const auto rightDictionary = right.dictionary();
    if (!rightDictionary || rightDictionary->Count() != leftDictionary->Count()) return false;
    for (std::size_t i = 0; i < leftDictionary->Count(); ++i) {
      if (leftDictionary->Key(i) != rightDictionary->Key(i) ||
          !SameContent(leftDictionary->ValueAt(i), rightDictionary->ValueAt(i))) {
        return false;
      }
    }
    return true;
  }
  if (const auto leftCollection = left.collection()) {
    const auto rightCollection = right.collection();
    if (!rightCollection || rightCollection->Count() != leftCollection->Count()) return false;
    for (std::size_t i = 0; i < leftCollection->Count(); ++i) {
      if (!SameContent(leftCollection->Item(i), rightCollection->Item(i))) return false;
    }
    return true;
  }
  // Kind is checked as well as ==, because == treats Int32 5 and Int64 5 as equal. A round trip
  // that widens an Int32 therefore shows up as a mismatch here.
  return left == right && left.kind() == right.kind();
}

}  // namespace orvanta::testing
