#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/settings/Dictionary.h"
#include "core/settings/SetAsideTexts.h"
#include "core/settings/StreamedEntries.h"
#include "core/settings/Variant.h"

namespace orvanta {

// The program's persistent key/value store: a dictionary in memory, one
// xmldict file on disk, read when the store is made and written by Close only
// when a value changed. Keys ignore letter case.
//
// A settings file that exists but cannot be read (malformed, a newer version,
// nested too deeply, too large for the memory at hand) is moved aside when the store is made, to the file's
// name with ".unreadable" appended, so that the user can still rescue it; the
// store then starts empty. If that name is taken by a different file, the
// first free name of ".unreadable.1" to ".unreadable.99" is used; a file with
// the same bytes is simply replaced. If the file cannot be moved aside, Close
// never writes over it.
class Preferences {
public:
  // The file `fileName` in the folder `folderName` of the per-user
  // application-data folder (platform::applicationDataFolder()); the folder
  // is made when missing.
  Preferences(std::string_view folderName, std::string_view fileName);
  // The same, keeping the texts the rule numbers out of the dictionary when
  // the file is of the program's own plain layout and allows it: they are
  // then in setAsideTexts(), and written back at their places until someone
  // takes them over.
  Preferences(std::string_view folderName, std::string_view fileName, SetAsideRule setAsideRule);
  // The same, the file read on a worker thread when it is of the program's
  // own plain layout: the store holds at once, from a quick look at the
  // file, the entries whose keys do not begin with the rule's `readLater`,
  // and the rest once the read is over. Whatever changes or writes the store
  // waits for the read first; whatever only looks answers from what is
  // there (call FinishReading() before looking at the later keys, the
  // set-aside texts or loadProblem()). The folder is not made here, so that
  // a program that goes no further leaves no trace: MakeFolder() does.
  struct InBackground {};
  Preferences(std::string_view folderName, std::string_view fileName, SetAsideRule setAsideRule,
              InBackground);
  ~Preferences();
  Preferences(Preferences&&) noexcept;

  // Makes the settings folder when it is missing.
  void MakeFolder() const;
  // Whether the file is still being read on its worker.
  bool ReadingInBackground() const;
  // Calls `call` once the worker has read the file: on the worker's thread
  // when the read is still going on, at once otherwise. A later call (or
  // nullptr) takes the place of one not yet made; after that returns, the
  // earlier one is never made.
  void WhenRead(std::function<void()> call);
  // Whether what the worker read is yet to be taken by FinishReading().
  bool BackgroundReadPending() const { return background_ != nullptr; }
  // Waits for the read, if one is going on, and takes what it read. False
  // when the entries the quick look found are not those the file holds (a
  // file of another layout, one that could not be read): whoever looked at
  // them must look again. The answer stays the same once the read is taken,
  // whoever took it.
  bool FinishReading();

  // The stored value, or nullptr when the key is absent; valid until the
  // store next changes.
  const Variant* Find(std::string_view key) const { return prefs_.Find(key); }
  // The stored value, or the default when the key is absent (not stored).
  Variant Value(std::string_view key, const Variant& defaultValue) const;
  // Stores the value unless the key holds an equal one (see Variant's
  // equality: a text differing only in letter case is a change).
  void SetValue(std::string_view key, const Variant& value);
  // Texts under many keys at once, as Dictionary::StoreTexts stores them.
  void StoreTexts(std::size_t count, const Dictionary::TextItem& item);
  // Removes the keys the predicate accepts; a removal counts as a change.
  void RemoveKeysWhere(const std::function<bool(std::string_view key)>& predicate);
  // Removes `key` in any letter case, if it is stored; a removal counts as a
  // change, no removal is none.
  void RemoveKeyInAnyCase(const std::string& key);
  // Entries kept out of the dictionary that Close writes at their places
  // (nullptr: none); they must outlive the store or be replaced first.
  void SetStreamedEntries(StreamedEntries* entries) {
    FinishReading();
    streamed_ = entries;
  }
  // Takes the keys the predicate accepts out of the dictionary, which is
  // no change: `entries` writes them from now on.
  void TakeOutKeysWhere(const std::function<bool(std::string_view key)>& predicate, StreamedEntries* entries);
  // The streamed entries are gone without being stored in the dictionary:
  // the file is never written without them.
  void LoseStreamedEntries();
  // The texts set aside when the file was read; nullptr when none were.
  const SetAsideTexts* setAsideTexts() const { return setAside_.get(); }
  // `entries` writes the set-aside texts from now on, which go.
  void TakeOverSetAside(StreamedEntries* entries);
  // A streamed entry changed.
  void MarkChanged() {
    FinishReading();
    changed_ = true;
  }
  // Writes the file, replacing it atomically, when a value changed. After a
  // successful write the store counts as unchanged again. False when the
  // changes could not be written (the file on disk is then as it was, and
  // Close may be tried again), with the reason in lastError().
  bool Close();
  const std::string& lastError() const { return lastError_; }

  // What went wrong with the file when the store was made, in a sentence
  // for the user; "" when it loaded or did not exist.
  const std::string& loadProblem() const { return loadProblem_; }

  bool changed() const { return changed_; }
  // Every stored entry, in the file's order.
  const Dictionary& values() const { return prefs_; }
  std::size_t KeyCount() const { return prefs_.Count(); }
  std::filesystem::path file() const { return file_; }

  // The stored value when it is of the asked kind (either integer kind for
  // IntegerValue), the default when the key is absent or of another kind.
  std::string TextValue(std::string_view key, std::string_view defaultValue) const;
  std::int64_t IntegerValue(std::string_view key, std::int64_t defaultValue) const;
  bool BooleanValue(std::string_view key, bool defaultValue) const;

  // What reading the file gave.
  struct Read {
    Dictionary values;
    std::unique_ptr<SetAsideTexts> setAside;
    bool protectFile = false;
    // The file could not be read and is to be moved aside.
    bool moveAside = false;
    std::string problem;
  };

private:
  struct BackgroundRead;

  Preferences(std::string_view folderName, std::string_view fileName,
              std::unique_ptr<SetAsideTexts> setAside);
  void Take(Read read);
  void PutSetAsideBack();

  Dictionary prefs_;
  std::filesystem::path file_;
  bool changed_ = false;
  // Set when an unreadable file could not be moved aside.
  bool protectFile_ = false;
  std::unique_ptr<SetAsideTexts> setAside_;
  StreamedEntries* streamed_ = nullptr;
  bool streamedLost_ = false;
  std::string lastError_;
  std::string loadProblem_;
  std::unique_ptr<BackgroundRead> background_;
  // Whether the quick look found what the whole read did (true without one).
  bool quickLookHeld_ = true;
};

}  // namespace orvanta
