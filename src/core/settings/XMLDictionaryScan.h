#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/settings/Dictionary.h"

namespace orvanta {
class MappedFile;
class SetAsideTexts;
}  // namespace orvanta

namespace orvanta::XMLDictionary {

// Reads a file of the program's own plain layout (docs/settings-file.md)
// straight into an empty dictionary, without a document tree: an "xmldict"
// 1.1 root holding key elements each followed by a string, integer, true,
// false or data element, with blanks between and only the five named
// entities in texts. Such a file reads exactly as the tree reader reads it.
// False, with the dictionary left empty, for anything else (which the tree
// reader then handles, refusals included).
bool ScanPlainXML(Dictionary& dictionary, std::string_view text);
// The same from a mapped file, released once it is read (before the index
// of a long list is built, so that the two are never held at once); on
// false the file is left mapped. With setAside (empty), the texts of the
// keys its rule numbers are kept out of the dictionary, in setAside; a file
// that holds such a key with another kind of value, a key the rule says
// clashes with them, or a key or a number twice, is read whole into the
// dictionary, setAside left empty.
bool ScanPlainXML(Dictionary& dictionary, MappedFile& file, SetAsideTexts* setAside = nullptr);
// The same from a text, setting aside.
bool ScanPlainXML(Dictionary& dictionary, std::string_view text, SetAsideTexts& setAside);

// Reads up to `bytes` bytes from `offset` on into `into`; how many it read.
using ReadAt = std::function<std::size_t(char* into, std::size_t offset, std::size_t bytes)>;
inline constexpr std::size_t kQuickLookBufferBytes = 256 * 1024;

// A first look at a file of the program's own plain layout, `size` bytes
// read by `read` a buffer at a time, for the entries wanted before the
// rest: every top-level entry written at the start of a line whose key does
// not begin with `readLater`, read as ScanPlainXML would read it. Only a
// look: whether the file holds what it found, and nothing else, is for the
// whole read to tell. False for a file that does not begin as the program's
// own, an entry found that is not of the plain layout or larger than the
// buffer. Looks at the file's two halves on two threads.
bool QuickLook(Dictionary& dictionary, const ReadAt& read, std::size_t size, std::string_view readLater,
               std::size_t bufferBytes = kQuickLookBufferBytes);
// The same for a text.
bool QuickLook(Dictionary& dictionary, std::string_view text, std::string_view readLater,
               std::size_t bufferBytes = kQuickLookBufferBytes);

}  // namespace orvanta::XMLDictionary
