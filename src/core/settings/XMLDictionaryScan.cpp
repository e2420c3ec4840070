#include "core/settings/XMLDictionaryScan.h"

#include <bit>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "core/MappedFile.h"
#include "core/NumberText.h"
#include "core/settings/Base64.h"
#include "core/settings/SetAsideTexts.h"
#include "core/settings/XMLDictionaryText.h"

namespace orvanta::XMLDictionary {
namespace {

constexpr std::string_view kHead = R"(<?xml version="1.0" encoding="UTF-8"?>)";
constexpr std::string_view kRoot = R"(<xmldict version="1.1">)";
constexpr std::string_view kRootEnd = "</xmldict>";

struct Entity {
  std::string_view name;
  char value;
};
constexpr Entity kEntities[] = {
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};

constexpr std::size_t kControlReferenceLength = 5;  // "&#01;"

// Compared a character at a time: the texts are short, and a call to
// memcmp for each costs more than the comparison.
bool StandsAt(std::string_view text, std::size_t at, std::string_view expected) {
  if (at > text.size() || text.size() - at < expected.size()) return false;
  for (std::size_t i = 0; i < expected.size(); ++i)
    if (text[at + i] != expected[i]) return false;
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

class Scanner {
public:
  explicit Scanner(std::string_view text, std::size_t at = 0) : text(text), at(at) {}

  bool literal(std::string_view expected) {
    if (!StandsAt(text, at, expected)) return false;
    at += expected.size();
    return true;
  }

  void skipBlanks() {
    while (at < text.size() && IsBlank(text[at])) ++at;
  }

  bool atEnd() const { return at == text.size(); }
  std::size_t position() const { return at; }
  std::string_view textBetween(std::size_t begin, std::size_t end) const {
    return text.substr(begin, end - begin);
  }

  // Texts are then only stepped over, not checked or decoded: for a first
  // look at the layout of the entries.
  void skipTexts() { decoding = false; }

  // The text up to the next "<", its entities replaced; false for a control
  // character, a NUL or any other entity or character reference than the
  // writer's own (see entityAt).
  bool plainText(std::string& out) {
    const std::size_t end = text.find('<', at);
    if (end == std::string_view::npos) return false;
    if (!decoding) {
      at = end;
      return true;
    }
    out.clear();
    std::size_t plain = at;
    for (std::size_t i = at; i < end;) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (c < 32 && !IsBlank(static_cast<char>(c))) return false;
      if (c != '&') {
        ++i;
        continue;
      }
      out.append(text.substr(plain, i - plain));
      const std::optional<Entity> entity = entityAt(i);
      if (!entity) return false;
      out += entity->value;
      i += entity->name.size();
      plain = i;
    }
    out.append(text.substr(plain, end - plain));
    at = end;
    return true;
  }

private:
  // A named entity, or a control character as the writer escapes it: "&#"
  // and two decimal digits, 01 to 31 (a folder name may hold one).
  std::optional<Entity> entityAt(std::size_t i) const {
    for (const Entity& entity : kEntities) {
      if (text.substr(i, entity.name.size()) == entity.name) return entity;
    }
    const std::string_view reference = text.substr(i, kControlReferenceLength);
    if (reference.size() < kControlReferenceLength || !reference.starts_with("&#") || reference.back() != ';')
      return std::nullopt;
    const char tens = reference[2];
    const char units = reference[3];
    if (tens < '0' || tens > '3' || units < '0' || units > '9') return std::nullopt;
    const int code = (tens - '0') * 10 + (units - '0');
    if (code < 1 || code > 31) return std::nullopt;
    return Entity{reference, static_cast<char>(code)};
  }

  std::string_view text;
  std::size_t at = 0;
  bool decoding = true;
};

enum class PlainValue { True, False, String, Integer, Data };

// The value element after a key, its contents (if any) in `contents`;
// nothing when the element is outside the plain layout.
std::optional<PlainValue> ScanValue(Scanner& scanner, std::string& contents) {
  if (scanner.literal("<true/>")) return PlainValue::True;
  if (scanner.literal("<false/>")) return PlainValue::False;
  struct Element {
    std::string_view start;
    std::string_view end;
    PlainValue kind;
  };
  constexpr Element kElements[] = {{"<string>", "</string>", PlainValue::String},
                                   {"<integer>", "</integer>", PlainValue::Integer},
                                   {"<data>", "</data>", PlainValue::Data}};
  for (const auto& [start, end, kind] : kElements) {
    if (!scanner.literal(start)) continue;
    if (!scanner.plainText(contents) || !scanner.literal(end)) return std::nullopt;
    return kind;
  }
  return std::nullopt;
}

// Nothing when the tree reader would skip the value too (Base64 it cannot decode).
std::optional<Variant> MakeValue(PlainValue kind, std::string& contents) {
  switch (kind) {
    case PlainValue::True:
      return Variant(true);
    case PlainValue::False:
      return Variant(false);
    case PlainValue::String:
      return Variant(std::move(contents));
    case PlainValue::Integer:
      return Variant(LeadingInteger(contents));
    case PlainValue::Data:
      if (auto bytes = DecodeBase64(contents)) return Variant(MemoryBlock{std::move(*bytes)});
      break;
  }
  return std::nullopt;
}

struct EntryCount {
  std::size_t entries = 0;
  std::size_t keyBytes = 0;  // as written
};

enum class ScanEnd { Whole, Malformed, SetAsideRefused };

bool AtRootEnd(Scanner& scanner) {
  scanner.skipBlanks();
  return scanner.literal(kRootEnd);
}

// One entry's key and value element, its contents (if any) in `contents`;
// the key as written, before its entities are replaced, in `writtenKey`.
std::optional<PlainValue> ScanEntry(Scanner& scanner, std::string& key, std::string_view& writtenKey,
                                    std::string& contents) {
  if (!scanner.literal("<key>")) return std::nullopt;
  const std::size_t keyStart = scanner.position();
  if (!scanner.plainText(key)) return std::nullopt;
  writtenKey = scanner.textBetween(keyStart, scanner.position());
  if (!scanner.literal("</key>")) return std::nullopt;
  scanner.skipBlanks();
  return ScanValue(scanner, contents);
}

bool AtFileEnd(Scanner& scanner) {
  scanner.skipBlanks();
  return scanner.atEnd();
}

// The entries up to the root's end tag, appended to the dictionary; without
// one, they are only counted (and checked as far as the scanner checks).
bool ScanEntries(Scanner& scanner, Dictionary* dictionary, EntryCount& count) {
  std::string key;
  std::string_view writtenKey;
  std::string contents;
  while (!AtRootEnd(scanner)) {
    const std::optional<PlainValue> kind = ScanEntry(scanner, key, writtenKey, contents);
    if (!kind) return false;
    ++count.entries;
    count.keyBytes += writtenKey.size();  // entities not yet replaced: at most the key's length
    if (!dictionary) continue;
    if (std::optional<Variant> value = MakeValue(*kind, contents)) dictionary->Append(key, std::move(*value));
  }
  return AtFileEnd(scanner);
}

// The same in one pass, the texts the rule numbers set aside: the
// dictionary is left small, and the set-aside texts are given room in
// proportion to the file, which holds them.
ScanEnd ScanEntriesSettingAside(Scanner& scanner, std::size_t textBytes, Dictionary& dictionary,
                                SetAsideTexts& setAside) {
  constexpr std::size_t kSmallestEntryBytes = std::string_view("<key></key><string></string>").size();
  try {
    setAside.Reserve(textBytes / kSmallestEntryBytes, textBytes);
  } catch (const std::bad_alloc&) {
    // Room that is never touched costs nothing unless the system refuses
    // to promise it; the texts then grow as they come.
  }
  const SetAsideRule& rule = setAside.Rule();
  std::string key;
  std::string_view writtenKey;
  std::string contents;
  while (!AtRootEnd(scanner)) {
    const std::optional<PlainValue> kind = ScanEntry(scanner, key, writtenKey, contents);
    if (!kind) return ScanEnd::Malformed;
    if (const auto number = rule.numberOf(key)) {
      if (*kind != PlainValue::String) return ScanEnd::SetAsideRefused;
      setAside.Add(dictionary.Count(), *number, contents);
      continue;
    }
    if (rule.clashes(key)) return ScanEnd::SetAsideRefused;
    if (std::optional<Variant> value = MakeValue(*kind, contents)) dictionary.Append(key, std::move(*value));
  }
  return AtFileEnd(scanner) ? ScanEnd::Whole : ScanEnd::Malformed;
}

// A scanner past the root's start tag, or nothing for another layout.
std::optional<Scanner> AtEntries(std::string_view text) {
  Scanner scanner(text);
  if (!scanner.literal(kHead)) return std::nullopt;
  scanner.skipBlanks();
  if (!scanner.literal("<!DOCTYPE ") || !scanner.literal(kXmlDictDoctype) || !scanner.literal(">"))
    return std::nullopt;
  scanner.skipBlanks();
  if (!scanner.literal(kRoot)) return std::nullopt;
  return scanner;
}

// Leaves the entries appended but not yet indexed. Room for them is made
// only once a first, quick pass has found every one of them laid out whole
// (its texts only stepped over), so that a file of half entries cannot ask
// for memory it does not describe.
bool ScanUnindexed(Dictionary& dictionary, std::string_view text) {
  if (dictionary.Count() != 0) return false;
  std::optional<Scanner> scanner = AtEntries(text);
  if (!scanner) return false;
  Scanner counting = *scanner;
  counting.skipTexts();
  EntryCount count;
  if (!ScanEntries(counting, nullptr, count)) return false;
  dictionary.Reserve(count.entries, count.keyBytes);
  EntryCount stored;
  if (ScanEntries(*scanner, &dictionary, stored)) return true;
  dictionary = Dictionary();
  return false;
}

// Indexed before the text goes: a file that breaks the set-aside's terms
// can then still be read again whole. The dictionary's entries stand where
// the set-aside texts were counted among them only when no key was read
// twice (which merges two entries), and the texts can be found by number
// only when no number was.
ScanEnd ScanSettingAside(Dictionary& dictionary, std::string_view text, SetAsideTexts& setAside) {
  std::optional<Scanner> scanner = AtEntries(text);
  if (dictionary.Count() != 0 || !setAside.Empty() || !scanner) return ScanEnd::Malformed;
  ScanEnd end = ScanEntriesSettingAside(*scanner, text.size(), dictionary, setAside);
  if (end == ScanEnd::Whole) {
    const std::size_t appended = dictionary.Count();
    dictionary.IndexAppended();
    if (dictionary.Count() != appended || !setAside.Finish()) end = ScanEnd::SetAsideRefused;
  }
  if (end != ScanEnd::Whole) {
    dictionary = Dictionary();
    setAside.Clear();
  }
  return end;
}

// A top-level key stands at the start of a line after one TAB in the
// program's own files.
constexpr std::string_view kKeyLine = "\n\t<key>";

// The next line end at or after `at` and before `to`, or `to`. Inline
// and sixteen bytes at a time: the lines of a long list are short, and a
// call to memchr for each costs more than the search.
std::size_t NextLineEnd(std::string_view text, std::size_t at, std::size_t to) {
#ifdef __SSE2__
  const __m128i lineEnd = _mm_set1_epi8('\n');
  for (; at + 16 <= to; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    const int found = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineEnd));
    if (found != 0) return at + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(found)));
  }
#endif
  for (; at < to; ++at)
    if (text[at] == '\n') return at;
  return to;
}

// Bytes of a file or a text read a piece at a time into one buffer: a
// look at a long file then never touches its every page in memory, which
// a virtual machine makes costly.
class PieceReader {
public:
  PieceReader(const ReadAt& read, std::size_t size, std::size_t bufferBytes)
      : read(read), size(size), buffer(bufferBytes) {}

  std::size_t start() const { return first; }
  std::size_t end() const { return first + length; }
  bool atFileEnd() const { return end() == size; }
  std::string_view text() const { return {buffer.data(), length}; }

  // Holds the bytes from `from` on, as many as fit; false when no byte
  // could be added.
  bool holdFrom(std::size_t from) {
    if (from < first || from > end()) {
      length = 0;
    } else {
      length = end() - from;
      std::memmove(buffer.data(), buffer.data() + (from - first), length);
    }
    first = from;
    const std::size_t held = length;
    while (length < buffer.size() && end() < size) {
      const std::size_t got = read(buffer.data() + length, end(), buffer.size() - length);
      if (got == 0) break;
      length += got;
    }
    return length > held;
  }

private:
  const ReadAt& read;
  const std::size_t size;
  std::vector<char> buffer;
  std::size_t first = 0;
  std::size_t length = 0;
};

// The quick look at the lines that end from `from` on and before `to`:
// going from line to line passes over the values of the later keys, Base64
// blocks included. Leaves the entries unindexed.
bool LookBetween(Dictionary& dictionary, PieceReader& reader, std::size_t from, std::size_t to,
                 std::string_view readLater) {
  std::string key;
  std::string_view writtenKey;
  std::string contents;
  std::size_t at = from;
  while (at < to) {
    if (at >= reader.end() && !reader.holdFrom(at)) break;
    const std::size_t limit = std::min(to, reader.end());
    const std::size_t lineEnd =
        reader.start() + NextLineEnd(reader.text(), at - reader.start(), limit - reader.start());
    if (lineEnd == limit) {
      at = limit;
      continue;
    }
    at = lineEnd + 1;
    if (lineEnd + kKeyLine.size() + readLater.size() > reader.end() && !reader.atFileEnd())
      reader.holdFrom(lineEnd);
    const std::size_t keyLine = lineEnd - reader.start();
    if (!StandsAt(reader.text(), keyLine, kKeyLine) ||
        StandsAt(reader.text(), keyLine + kKeyLine.size(), readLater))
      continue;
    for (bool again = false;; again = true) {
      Scanner scanner(reader.text(), lineEnd - reader.start() + 2);
      if (const std::optional<PlainValue> kind = ScanEntry(scanner, key, writtenKey, contents)) {
        if (std::optional<Variant> value = MakeValue(*kind, contents))
          dictionary.Append(key, std::move(*value));
        at = reader.start() + scanner.position();
        break;
      }
      // Cut short by the buffer's end, maybe: once more from the entry on.
      if (again || reader.atFileEnd() || !reader.holdFrom(lineEnd)) return false;
    }
  }
  return true;
}

// The plain read, setting aside when asked and falling back to the whole
// read when the file does not allow it; `letGo` releases the text once it
// is read (before the index of a long list is built).
bool ScanLettingGo(Dictionary& dictionary, std::string_view text, SetAsideTexts* setAside,
                   const std::function<void()>& letGo) {
  if (setAside) {
    const ScanEnd end = ScanSettingAside(dictionary, text, *setAside);
    if (end == ScanEnd::Malformed) return false;
    if (end == ScanEnd::Whole) {
      letGo();
      return true;
    }
  }
  if (!ScanUnindexed(dictionary, text)) return false;
  letGo();
  dictionary.IndexAppended();
  return true;
}

}  // namespace

bool ScanPlainXML(Dictionary& dictionary, std::string_view text) {
  if (!ScanUnindexed(dictionary, text)) return false;
  dictionary.IndexAppended();
  return true;
}

bool QuickLook(Dictionary& dictionary, const ReadAt& read, std::size_t size, std::string_view readLater,
               std::size_t bufferBytes) {
  if (dictionary.Count() != 0) return false;
  PieceReader firstHalf(read, size, bufferBytes);
  firstHalf.holdFrom(0);
  const std::optional<Scanner> entries = AtEntries(firstHalf.text());
  if (!entries) return false;
  // Both halves at once, each line end to one of them.
  const std::size_t begin = entries->position();
  const std::size_t middle = begin + (size - begin) / 2;
  Dictionary secondHalf;
  bool secondLooked = false;
  std::thread helper([&] {
    try {
      PieceReader reader(read, size, bufferBytes);
      secondLooked = LookBetween(secondHalf, reader, middle, size, readLater);
    } catch (...) {
      secondLooked = false;
    }
  });
  bool firstLooked = false;
  try {
    firstLooked = LookBetween(dictionary, firstHalf, begin, middle, readLater);
  } catch (...) {
    helper.join();
    throw;
  }
  helper.join();
  if (!firstLooked || !secondLooked) return false;
  for (std::size_t i = 0; i < secondHalf.Count(); ++i)
    dictionary.Append(secondHalf.Key(i), secondHalf.ValueAt(i));
  dictionary.IndexAppended();
  return true;
}

bool QuickLook(Dictionary& dictionary, std::string_view text, std::string_view readLater,
               std::size_t bufferBytes) {
  const ReadAt read = [text](char* into, std::size_t offset, std::size_t bytes) {
    const std::string_view piece = text.substr(offset, bytes);
    std::memcpy(into, piece.data(), piece.size());
    return piece.size();
  };
  return QuickLook(dictionary, read, text.size(), readLater, bufferBytes);
}

bool ScanPlainXML(Dictionary& dictionary, std::string_view text, SetAsideTexts& setAside) {
  return ScanLettingGo(dictionary, text, &setAside, [] {});
}

bool ScanPlainXML(Dictionary& dictionary, MappedFile& file, SetAsideTexts* setAside) {
  return ScanLettingGo(dictionary, file.text(), setAside, [&file] { file.Release(); });
}

}  // namespace orvanta::XMLDictionary
