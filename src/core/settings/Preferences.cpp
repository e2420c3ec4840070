#include "core/settings/Preferences.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <new>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "core/Platform.h"
#include "core/RegularFile.h"
#include "core/TextCase.h"
#include "core/settings/XMLDictionary.h"

namespace orvanta {
namespace {

constexpr int kMaxUnreadableCopies = 99;
constexpr int kReadingNiceness = 10;

// Reads up to a whole buffer, unless the file ends first.
ssize_t ReadFull(int descriptor, char* buffer, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t step = ::read(descriptor, buffer + got, size - got);
    if (step < 0) return -1;
    if (step == 0) break;
    got += step;
  }
  return static_cast<ssize_t>(got);
}

bool SameBytes(const std::filesystem::path& left, const std::filesystem::path& right) {
  // Never through a link, and never a FIFO, which would block the start for good.
  std::string ignored;
  const int leftFile = OpenRegularFile(left, false, ignored);
  const int rightFile = OpenRegularFile(right, false, ignored);
  bool same = leftFile >= 0 && rightFile >= 0;
  std::array<char, 65536> leftBytes, rightBytes;
  while (same) {
    const ssize_t leftGot = ReadFull(leftFile, leftBytes.data(), leftBytes.size());
    const ssize_t rightGot = ReadFull(rightFile, rightBytes.data(), rightBytes.size());
    same = leftGot >= 0 && leftGot == rightGot &&
           std::equal(leftBytes.begin(), leftBytes.begin() + leftGot, rightBytes.begin());
    if (leftGot <= 0) break;
  }
  if (leftFile >= 0) ::close(leftFile);
  if (rightFile >= 0) ::close(rightFile);
  return same;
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
// holds the same bytes as a regular file; the name, or nothing when the file
// stays where it is.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
  for (int copy = 0; copy <= kMaxUnreadableCopies; ++copy) {
    const std::filesystem::path aside = UnreadableName(file, copy);
    struct stat status {};
    if (::lstat(aside.c_str(), &status) != 0) {
      if (errno != ENOENT) return std::nullopt;  // the name could not be checked at all
    } else if (!S_ISREG(status.st_mode) || !SameBytes(file, aside)) {
      continue;  // never moved onto a link, a FIFO or any other special file
    }
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) return std::nullopt;
    return aside;
  }
  return std::nullopt;
}

std::string KeptAsideProblem(const std::filesystem::path& file, const std::filesystem::path& aside) {
  return "The settings file \u201C" + file.string() + "\u201D could not be read. It was kept as \u201C" +
         aside.filename().string() + "\u201D, and the program starts with an empty workspace.";
}

std::string ProtectedProblem(const std::filesystem::path& file) {
  return "The settings file \u201C" + file.string() +
         "\u201D could not be read and is left as it is: what changes in this run cannot be saved there.";
}

// A file too large for the memory at hand is as unreadable as a damaged
// one: what was read of it goes, and it is moved aside like one.
bool LoadedWithinMemory(const std::filesystem::path& file, Preferences::Read& read) {
  try {
    return XMLDictionary::LoadXML(read.values, FolderItem(file), read.setAside.get());
  } catch (const std::bad_alloc&) {
    read.values = Dictionary();
    if (read.setAside) read.setAside->Clear();
    return false;
  }
}

Preferences::Read ReadFile(const std::filesystem::path& file, std::unique_ptr<SetAsideTexts> setAside) {
  Preferences::Read read;
  read.setAside = std::move(setAside);
  struct stat target {};
  if (::stat(file.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
    read.protectFile = true;  // reading a FIFO would block the start for good
    read.problem = ProtectedProblem(file);
    return read;
  }
  if (LoadedWithinMemory(file, read)) return read;
  std::error_code error;
  const auto status = std::filesystem::symlink_status(file, error);
  if (status.type() == std::filesystem::file_type::not_found) return read;
  if (std::filesystem::is_regular_file(status)) {
    read.moveAside = true;
  } else {
    read.protectFile = true;
    read.problem = ProtectedProblem(file);
  }
  return read;
}

std::filesystem::path SettingsFile(std::string_view folderName, std::string_view fileName) {
  return platform::applicationDataFolder() / folderName / fileName;
}

// The read runs at a lower priority than the rest of the program: while it
// goes on, the window is being drawn, and the display server and the
// window manager need the same cores to show it. On Linux a thread has its
// own priority.
void GiveWayToTheWindow() {
#ifdef __linux__
  ::setpriority(PRIO_PROCESS, 0, kReadingNiceness);
#endif
}

// Whether the entries the quick look found are those of the whole read:
// the same values under the same keys, and no other key read first.
bool QuickLookHeld(const Dictionary& quick, const Dictionary& whole, std::string_view readLater) {
  for (std::size_t i = 0; i < quick.Count(); ++i) {
    const Variant* value = whole.Find(quick.Key(i));
    if (!value || !(*value == quick.ValueAt(i))) return false;
  }
  std::size_t readFirst = 0;
  for (std::size_t i = 0; i < whole.Count(); ++i)
    if (!whole.Key(i).starts_with(readLater)) ++readFirst;
  return readFirst == quick.Count();
}

}  // namespace

struct Preferences::BackgroundRead {
  std::thread worker;
  Read read;
  std::atomic<bool> done = false;
  std::string readLater;
  // Guards whenDone and its call against its replacement.
  std::mutex lock;
  std::function<void()> whenDone;

  void Finished() {
    const std::lock_guard<std::mutex> held(lock);
    done = true;
    if (whenDone) whenDone();
  }

  ~BackgroundRead() {
    if (worker.joinable()) worker.join();
  }
};

Preferences::Preferences(std::string_view folderName, std::string_view fileName)
    : Preferences(folderName, fileName, std::unique_ptr<SetAsideTexts>()) {}

Preferences::Preferences(std::string_view folderName, std::string_view fileName, SetAsideRule setAsideRule)
    : Preferences(folderName, fileName, std::make_unique<SetAsideTexts>(std::move(setAsideRule))) {}

Preferences::Preferences(std::string_view folderName, std::string_view fileName,
                         std::unique_ptr<SetAsideTexts> setAside)
    : file_(SettingsFile(folderName, fileName)) {
  MakeFolder();
  Take(ReadFile(file_, std::move(setAside)));
}

Preferences::Preferences(std::string_view folderName, std::string_view fileName, SetAsideRule setAsideRule,
                         InBackground)
    : file_(SettingsFile(folderName, fileName)) {
  const std::string readLater = setAsideRule.readLater;
  try {
    Dictionary quick;
    if (!readLater.empty() && XMLDictionary::QuickLook(quick, FolderItem(file_), readLater)) {
      auto job = std::make_unique<BackgroundRead>();
      job->readLater = readLater;
      job->worker = std::thread(
          [job = job.get(), file = file_, aside = std::make_unique<SetAsideTexts>(setAsideRule)]() mutable {
            GiveWayToTheWindow();
            job->read = ReadFile(file, std::move(aside));
            job->Finished();
          });
      prefs_ = std::move(quick);
      background_ = std::move(job);
      return;
    }
  } catch (const std::exception&) {
    // Short of memory or of threads for the look: the file is read at once.
  }
  Take(ReadFile(file_, std::make_unique<SetAsideTexts>(std::move(setAsideRule))));
}

void Preferences::MakeFolder() const {
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
}

Preferences::~Preferences() = default;
Preferences::Preferences(Preferences&&) noexcept = default;

bool Preferences::ReadingInBackground() const { return background_ && !background_->done; }

void Preferences::WhenRead(std::function<void()> call) {
  if (background_) {
    const std::lock_guard<std::mutex> held(background_->lock);
    if (!background_->done) {
      background_->whenDone = std::move(call);
      return;
    }
    background_->whenDone = nullptr;
  }
  if (call) call();
}

bool Preferences::FinishReading() {
  if (!background_) return quickLookHeld_;
  background_->worker.join();
  quickLookHeld_ = QuickLookHeld(prefs_, background_->read.values, background_->readLater);
  Read read = std::move(background_->read);
  background_.reset();
  Take(std::move(read));
  return quickLookHeld_;
}

// An unreadable file is moved aside only here, once the program takes what
// was read: a program that ends before (a mistyped option) leaves it be.
void Preferences::Take(Read read) {
  if (read.moveAside) {
    if (const auto aside = MoveAside(file_)) {
      read.problem = KeptAsideProblem(file_, *aside);
    } else {
      read.protectFile = true;
      read.problem = ProtectedProblem(file_);
    }
  }
  prefs_ = std::move(read.values);
  setAside_ = std::move(read.setAside);
  if (setAside_ && setAside_->Empty()) setAside_.reset();
  streamed_ = setAside_.get();
  protectFile_ = read.protectFile;
  loadProblem_ = std::move(read.problem);
}

Variant Preferences::Value(std::string_view key, const Variant& defaultValue) const {
  const Variant* value = prefs_.Find(key);
  return value ? *value : defaultValue;
}

void Preferences::SetValue(std::string_view key, const Variant& value) {
  FinishReading();
  if (setAside_ && setAside_->Rule().numberOf(key)) PutSetAsideBack();
  const Variant* stored = prefs_.Find(key);
  if (stored && *stored == value) return;
  prefs_.SetValue(std::string(key), value);
  changed_ = true;
}

bool Preferences::Close() {
  FinishReading();
  if (!changed_) return true;
  if (protectFile_) {
    lastError_ = "the settings file could not be read or moved aside, so it is not written over";
    return false;
  }
  if (streamedLost_) {
    lastError_ = "the list's rows are no longer at hand, so the file is not written without them";
    return false;
  }
  if (!XMLDictionary::SaveXML(prefs_, FolderItem(file_), &lastError_, streamed_)) return false;
  lastError_.clear();
  changed_ = false;
  return true;
}

void Preferences::RemoveKeyInAnyCase(const std::string& key) {
  FinishReading();
  if (!Find(key)) return;
  RemoveKeysWhere([&key](std::string_view stored) { return EqualsIgnoringCase(stored, key); });
}

void Preferences::RemoveKeysWhere(const std::function<bool(std::string_view key)>& predicate) {
  FinishReading();
  if (setAside_ && setAside_->AnyKeyWhere(predicate)) PutSetAsideBack();
  // The streamed entries stand among the dictionary's by index.
  if (streamed_) {
    std::vector<std::size_t> removing;
    for (std::size_t i = 0; i < prefs_.Count(); ++i)
      if (predicate(prefs_.Key(i))) removing.push_back(i);
    if (!removing.empty()) streamed_->EntriesRemoved(removing);
  }
  if (prefs_.RemoveWhere(predicate) > 0) changed_ = true;
}

void Preferences::TakeOutKeysWhere(const std::function<bool(std::string_view key)>& predicate,
                                   StreamedEntries* entries) {
  FinishReading();
  prefs_.RemoveWhere(predicate);
  streamed_ = entries;
}

void Preferences::StoreTexts(std::size_t count, const Dictionary::TextItem& item) {
  FinishReading();
  PutSetAsideBack();
  if (prefs_.StoreTexts(count, item)) changed_ = true;
}

// The set-aside texts go back into the dictionary at their places, before
// something stores or removes them there: they are then written once,
// from the dictionary.
void Preferences::PutSetAsideBack() {
  if (!setAside_) return;
  Dictionary whole;
  whole.Reserve(prefs_.Count() + setAside_->Count());
  const StreamedEntries::Put put = [&whole](std::string_view key, std::string_view text) {
    whole.Append(key, Variant(std::string(text)));
  };
  for (std::size_t i = 0; i < prefs_.Count(); ++i) {
    setAside_->WriteBefore(i, put);
    whole.Append(prefs_.Key(i), prefs_.ValueAt(i));
  }
  setAside_->WriteBefore(prefs_.Count(), put);
  whole.IndexAppended();
  prefs_ = std::move(whole);
  if (streamed_ == setAside_.get()) streamed_ = nullptr;
  setAside_.reset();
}

void Preferences::TakeOverSetAside(StreamedEntries* entries) {
  FinishReading();
  streamed_ = entries;
  setAside_.reset();
}

void Preferences::LoseStreamedEntries() {
  FinishReading();
  if (!streamed_) return;
  streamed_ = nullptr;
  streamedLost_ = true;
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
