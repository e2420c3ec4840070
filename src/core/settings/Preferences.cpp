#include "core/settings/Preferences.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/Platform.h"
#include "core/settings/XMLDictionary.h"

namespace orvanta {
namespace {

constexpr int kMaxUnreadableCopies = 99;

bool SameBytes(const std::filesystem::path& left, const std::filesystem::path& right) {
  std::ifstream leftStream(left, std::ios::binary);
  std::ifstream rightStream(right, std::ios::binary);
  if (!leftStream || !rightStream) return false;
  return std::equal(std::istreambuf_iterator<char>(leftStream), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(rightStream), std::istreambuf_iterator<char>());
}

std::filesystem::path UnreadableName(const std::filesystem::path& file, int copy) {
  std::filesystem::path name = file;
  name += ".unreadable";
  if (copy > 0) {
    name += ".";
    name += std::to_string(copy);
  }
  return name;
}

// Moves the file to the first ".unreadable" name that is free or already
// holds the same bytes; false when it stays where it is.
bool MoveAside(const std::filesystem::path& file) {
  for (int copy = 0; copy <= kMaxUnreadableCopies; ++copy) {
    const std::filesystem::path aside = UnreadableName(file, copy);
    std::error_code error;
    const auto status = std::filesystem::symlink_status(aside, error);
    // "none" means the name could not be checked at all (not merely absent).
    if (status.type() == std::filesystem::file_type::none) return false;
    if (std::filesystem::exists(status) && !SameBytes(file, aside)) continue;
    std::filesystem::rename(file, aside, error);
    return !error;
  }
  return false;
}

}  // namespace

Preferences::Preferences(std::string_view folderName, std::string_view fileName) {
  const std::filesystem::path folder = platform::applicationDataFolder() / folderName;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  file_ = folder / fileName;
  Load();
}

void Preferences::Load() {
  if (XMLDictionary::LoadXML(prefs_, FolderItem(file_))) return;
  std::error_code error;
  const auto status = std::filesystem::symlink_status(file_, error);
  if (status.type() == std::filesystem::file_type::not_found) return;
  if (!std::filesystem::is_regular_file(status) || !MoveAside(file_)) protectFile_ = true;
}

Variant Preferences::Value(std::string_view key, const Variant& defaultValue) const {
  const Variant* value = prefs_.Find(key);
  return value ? *value : defaultValue;
}

void Preferences::SetValue(std::string_view key, const Variant& value) {
  const Variant* stored = prefs_.Find(key);
  if (stored && *stored == value) return;
  prefs_.SetValue(std::string(key), value);
  changed_ = true;
}

bool Preferences::Close() {
  if (!changed_) return true;
  if (protectFile_) {
    lastError_ = "the settings file could not be read or moved aside, so it is not written over";
    return false;
  }
  if (!XMLDictionary::SaveXML(prefs_, FolderItem(file_), false, &lastError_)) return false;
  lastError_.clear();
  changed_ = false;
  return true;
}

std::string Preferences::TextValue(std::string_view key, std::string_view defaultValue) const {
  const Variant* value = prefs_.Find(key);
  const auto* text = value ? value->get<std::string>() : nullptr;
  return text ? *text : std::string(defaultValue);
}

std::int64_t Preferences::IntegerValue(std::string_view key, std::int64_t defaultValue) const {
  const Variant* value = prefs_.Find(key);
  const auto number = value ? value->integer() : std::nullopt;
  return number.value_or(defaultValue);
}

bool Preferences::BooleanValue(std::string_view key, bool defaultValue) const {
  const Variant* value = prefs_.Find(key);
  const auto* flag = value ? value->get<bool>() : nullptr;
  return flag ? *flag : defaultValue;
}

}  // namespace orvanta
