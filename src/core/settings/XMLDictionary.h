#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

#include "core/AtomicFileWriter.h"
#include "core/settings/Dictionary.h"
#include "core/settings/FolderItem.h"

namespace orvanta {

// Why the settings code reads every kind of value (dates, colours, binary
// data, file references, nested dictionaries and arrays) when the program
// itself stores only a few of them: a settings file may have been written by
// another version of the program. Such a file must still load, with the
// entries this version knows read as before and the others kept in the store
// and written back with it, instead of being refused or cut short at the
// first value of an unfamiliar kind.

// Writes a dictionary of values as an XML file and reads such files back. Two
// document formats, chosen by the `plist` flag of every writing call:
//   false: "xmldict" version "1.1", which keeps every kind of value;
//   true:  property list "plist" version "1.0", where nil, colours, file
//          references and other objects become the boolean false.
// Reading recognises the format from the root element. No state is kept.
namespace XMLDictionary {

// Nesting of elements below the root beyond which a document is refused
// unread. The program's own files nest two levels at most.
inline constexpr int kMaxDepth = 64;

// The document tree (declaration, DOCTYPE node, root), laid out by its own
// text nodes (a line end and TABs before each element), ready to be
// serialised without added whitespace.
pugi::xml_document ExportXML(const Dictionary& dictionary, bool plist);

// The complete file text: declaration, DOCTYPE line, root, final line end.
std::string ExportXMLString(const Dictionary& dictionary, bool plist);

// The same text as ExportXML's tree serialised, handed to the sink piece by
// piece as it is made, without the tree; false once the sink has failed.
bool WriteXML(const Dictionary& dictionary, bool plist, const ByteSink& sink);

// Writes the file text in place of the file, atomically (see
// WriteFileAtomically); false leaves any previous file as it was, also when
// memory ran out while the document was built, and sets *error (when given)
// to the reason. ExportXML, ExportXMLString and WriteXML throw
// std::bad_alloc then.
bool SaveXML(const Dictionary& dictionary, const FolderItem& file, bool plist, std::string* error = nullptr);

// Each LoadXML adds the document's entries to the dictionary (a key already
// there takes the document's value; a nested dictionary read under a key that
// already holds one is merged into it) and returns true when the root and
// its version were accepted. On false the dictionary is unchanged: malformed
// XML, a file that cannot be read, a version newer than the format's, a
// property list without its "dict", or nesting deeper than kMaxDepth.
bool LoadXML(Dictionary& dictionary, std::string_view text);
bool LoadXML(Dictionary& dictionary, const FolderItem& file);
bool LoadXML(Dictionary& dictionary, const pugi::xml_document& document);

}  // namespace XMLDictionary
}  // namespace orvanta
