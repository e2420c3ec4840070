#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvanta {

// A reference to a file or folder. Its saved-reference bytes are the path in
// UTF-8 with '/' separators, which read back into the same path.
struct FolderItem {
  std::filesystem::path path;

  FolderItem() = default;
  explicit FolderItem(std::filesystem::path itemPath) : path(std::move(itemPath)) {}

  std::string SavedReference() const {
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
  }
  static FolderItem FromSavedReference(std::string_view bytes) {
    return FolderItem(std::filesystem::path(std::u8string(bytes.begin(), bytes.end())));
  }

  friend bool operator==(const FolderItem&, const FolderItem&) = default;
};

}  // namespace orvanta
