#pragma once

#include <string>
#include <string_view>

#include "core/settings/Dictionary.h"

namespace orvanta::XMLDictionary {

// Reads a file of the program's own plain layout (docs/settings-file.md)
// straight into an empty dictionary, without a document tree: an "xmldict"
// 1.1 root holding key elements each followed by a string, integer, true,
// false or data element, with blanks between and only the five named
// entities in texts. Such a file reads exactly as the tree reader reads it.
// False, with the dictionary left empty, for anything else (which the tree
// reader then handles, refusals included).
bool ScanPlainXML(Dictionary& dictionary, std::string_view text);
// The same, releasing the text once it is read (before the index of a long
// list is built, so that the two are never held at once); on false the text
// is left as it was.
bool ScanPlainXML(Dictionary& dictionary, std::string&& text);

}  // namespace orvanta::XMLDictionary
