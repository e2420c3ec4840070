#include "core/settings/XMLDictionaryScan.h"

#include <cstring>
#include <optional>
#include <string>

#include "core/NumberText.h"
#include "core/settings/Base64.h"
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

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

class Scanner {
public:
  explicit Scanner(std::string_view text) : text(text) {}

  bool literal(std::string_view expected) {
    if (text.substr(at, expected.size()) != expected) return false;
    at += expected.size();
    return true;
  }

  void skipBlanks() {
    while (at < text.size() && IsBlank(text[at])) ++at;
  }

  bool atEnd() const { return at == text.size(); }

  // The text up to the next "<", its entities replaced; false for a control
  // character, a NUL or any other entity or character reference.
  bool plainText(std::string& out) {
    const std::size_t end = text.find('<', at);
    if (end == std::string_view::npos) return false;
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
  std::optional<Entity> entityAt(std::size_t i) const {
    for (const Entity& entity : kEntities) {
      if (text.substr(i, entity.name.size()) == entity.name) return entity;
    }
    return std::nullopt;
  }

  std::string_view text;
  std::size_t at = 0;
};

// The value element after a key. Nothing with `known` false when the
// element is outside the plain layout; nothing with `known` true when the
// tree reader would skip it too (Base64 it cannot decode).
std::optional<Variant> ScanValue(Scanner& scanner, std::string& contents, bool& known) {
  known = true;
  if (scanner.literal("<true/>")) return Variant(true);
  if (scanner.literal("<false/>")) return Variant(false);
  for (const std::string_view name : {"string", "integer", "data"}) {
    if (!scanner.literal("<" + std::string(name) + ">")) continue;
    known = scanner.plainText(contents) && scanner.literal("</" + std::string(name) + ">");
    if (!known) return std::nullopt;
    if (name == "string") return Variant(std::move(contents));
    if (name == "integer") return Variant(LeadingInteger(contents));
    if (auto bytes = DecodeBase64(contents)) return Variant(MemoryBlock{std::move(*bytes)});
    return std::nullopt;
  }
  known = false;
  return std::nullopt;
}

// Room for the keys of the text, entities not yet replaced.
void ReserveForKeys(Dictionary& dictionary, std::string_view text) {
  constexpr std::string_view open = "<key>";
  std::size_t count = 0;
  std::size_t bytes = 0;
  for (std::size_t at = text.find(open); at != std::string_view::npos; at = text.find(open, at)) {
    at += open.size();
    const std::size_t end = text.find('<', at);
    if (end == std::string_view::npos) break;
    ++count;
    bytes += end - at;
  }
  dictionary.Reserve(count, bytes);
}

bool ScanEntries(Dictionary& dictionary, Scanner& scanner) {
  std::string key;
  std::string contents;
  for (;;) {
    scanner.skipBlanks();
    if (scanner.literal(kRootEnd)) break;
    if (!scanner.literal("<key>") || !scanner.plainText(key) || !scanner.literal("</key>")) return false;
    scanner.skipBlanks();
    bool known = false;
    std::optional<Variant> value = ScanValue(scanner, contents, known);
    if (!known) return false;
    if (value) dictionary.Append(key, std::move(*value));
  }
  scanner.skipBlanks();
  return scanner.atEnd();
}

// Leaves the entries appended but not yet indexed.
bool ScanUnindexed(Dictionary& dictionary, std::string_view text) {
  if (dictionary.Count() != 0) return false;
  Scanner scanner(text);
  if (!scanner.literal(kHead)) return false;
  scanner.skipBlanks();
  if (!scanner.literal("<!DOCTYPE ") || !scanner.literal(kXmlDictDoctype) || !scanner.literal(">"))
    return false;
  scanner.skipBlanks();
  if (!scanner.literal(kRoot)) return false;
  ReserveForKeys(dictionary, text);
  if (ScanEntries(dictionary, scanner)) return true;
  dictionary = Dictionary();
  return false;
}

}  // namespace

bool ScanPlainXML(Dictionary& dictionary, std::string_view text) {
  if (!ScanUnindexed(dictionary, text)) return false;
  dictionary.IndexAppended();
  return true;
}

bool ScanPlainXML(Dictionary& dictionary, std::string&& text) {
  if (!ScanUnindexed(dictionary, text)) return false;
  std::string().swap(text);
  dictionary.IndexAppended();
  return true;
}

}  // namespace orvanta::XMLDictionary
