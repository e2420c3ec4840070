#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

#include "core/AtomicFileWriter.h"
#include "core/settings/Dictionary.h"
#include "core/settings/FolderItem.h"
#include "core/settings/StreamedEntries.h"

namespace orvanta {

class SetAsideTexts;

// Why the settings code reads every kind of value (dates, colours, binary
// data, file references, nested dictionaries and arrays) when the program
// itself stores only a few of them: a settings file may have been written by
// another version of the program. Such a file must still load, with the
// entries this version knows read as before and the others kept in the store
// and written back with it, instead of being refused or cut short at the
// first value of an unfamiliar kind.

// Writes a dictionary of values as an "xmldict" version "1.1" file, which
// keeps every kind of value, and reads such files back, and property lists
// ("plist" version "1.0") too: the format is recognised from the root
// element. No state is kept. The file's layout and what each version makes
// of the other's files: docs/settings-file.md.
namespace XMLDictionary {

// Nesting of elements below the root beyond which a document is refused
// unread. The program's own files nest two levels at most.
inline constexpr int kMaxDepth = 64;

// The complete file text, handed to the sink piece by piece as it is made:
// declaration, DOCTYPE line, root, final line end. Each element stands on a
// line of its own, after a line end and one TAB per level below the root.
// False once the sink has failed. The streamed entries, when given, are
// written as text entries among the dictionary's own, where they say.
bool WriteXML(const Dictionary& dictionary, const ByteSink& sink, const StreamedEntries* streamed = nullptr);

// Writes the file text in place of the file, atomically (see
// WriteFileAtomically); false leaves any previous file as it was, also when
// memory ran out while the text was made, and sets *error (when given) to
// the reason. WriteXML throws std::bad_alloc then.
bool SaveXML(const Dictionary& dictionary, const FolderItem& file, std::string* error = nullptr,
             const StreamedEntries* streamed = nullptr);

// Each LoadXML adds the document's entries to the dictionary (a key already
// there takes the document's value; a nested dictionary read under a key that
// already holds one is merged into it) and returns true when the root and
// its version were accepted. On false the dictionary is unchanged: malformed
// XML, a file that cannot be read, a version newer than the format's, a
// property list without its "dict", or nesting deeper than kMaxDepth.
bool LoadXML(Dictionary& dictionary, std::string_view text);
// With setAside (empty), a file of the program's own plain layout keeps the
// texts its rule numbers out of the dictionary (see ScanPlainXML); any other
// file is read whole into the dictionary.
bool LoadXML(Dictionary& dictionary, const FolderItem& file, SetAsideTexts* setAside = nullptr);
bool LoadXML(Dictionary& dictionary, const pugi::xml_document& document);

// The entries of a file of the program's own plain layout whose keys do
// not begin with `readLater`, found by a quick look that only the whole read
// can confirm (see XMLDictionaryScan.h); false when the file cannot be read
// or is not of that layout.
bool QuickLook(Dictionary& dictionary, const FolderItem& file, std::string_view readLater);

}  // namespace XMLDictionary
}  // namespace orvanta
