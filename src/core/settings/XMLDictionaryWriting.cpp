// The writing half of XMLDictionary: the file text of docs/settings-file.md,
// produced entry by entry as a stream, without a document tree (which would
// cost about a hundred bytes a node for a list of a million rows).
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <unordered_set>

#include "core/NumberText.h"
#include "core/settings/Base64.h"
#include "core/settings/Collection.h"
#include "core/settings/Storage.h"
#include "core/settings/XMLDictionary.h"
#include "core/settings/XMLDictionaryText.h"

namespace orvanta::XMLDictionary {
namespace {

constexpr std::size_t kBlockBytes = 4096;

// Gathers the text in blocks and hands each full block to the sink. The
// blocks come from pugixml's allocator, as the tree's nodes did, so a limit
// put on the settings' memory there still holds; a refused block throws
// std::bad_alloc like a refused node.
class BlockWriter {
public:
  explicit BlockWriter(const ByteSink& sink) : sink(sink) {}
  ~BlockWriter() { release(); }
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;

  void put(std::string_view text) {
    while (!text.empty()) {
      if (!block) take();
      const std::size_t step = std::min(text.size(), kBlockBytes - used);
      std::memcpy(block + used, text.data(), step);
      used += step;
      text.remove_prefix(step);
      if (used == kBlockBytes) flush();
    }
  }
  void put(char c) { put(std::string_view(&c, 1)); }

  bool finish() {
    flush();
    return ok;
  }

private:
  void take() {
    block = static_cast<char*>(pugi::get_memory_allocation_function()(kBlockBytes));
    if (!block) throw std::bad_alloc();
    used = 0;
  }
  void release() {
    if (block) pugi::get_memory_deallocation_function()(block);
    block = nullptr;
  }
  void flush() {
    if (block && used > 0) ok = ok && sink(std::string_view(block, used));
    release();
  }

  const ByteSink& sink;
  char* block = nullptr;
  std::size_t used = 0;
  bool ok = true;
};

// Text as pugixml escapes a text node: "&", "<" and ">" by name, control
// characters other than TAB, LF and CR by two-digit number, and nothing
// after a NUL.
void PutEscaped(BlockWriter& out, std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool control = c < 32 && c != '\t' && c != '\n' && c != '\r';
    if (!control && c != '&' && c != '<' && c != '>') continue;
    out.put(text.substr(plain, i - plain));
    plain = i + 1;
    if (c == '&') {
      out.put("&amp;");
    } else if (c == '<') {
      out.put("&lt;");
    } else if (c == '>') {
      out.put("&gt;");
    } else {
      const char number[] = {'&', '#', static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10), ';'};
      out.put(std::string_view(number, sizeof number));
    }
  }
  out.put(text.substr(plain));
}

void PutIndent(BlockWriter& out, std::int64_t depth) {
  out.put(kEol);
  for (std::int64_t i = 0; i < depth; ++i) out.put('\t');
}

void PutElement(BlockWriter& out, std::string_view name, std::string_view text) {
  out.put('<');
  out.put(name);
  out.put('>');
  PutEscaped(out, text);
  out.put("</");
  out.put(name);
  out.put('>');
}

void PutEmpty(BlockWriter& out, std::string_view name) {
  out.put('<');
  out.put(name);
  out.put("/>");
}

using WrittenStorages = std::unordered_set<const void*>;

const void* IdentityOf(const Variant& storage) {
  if (const auto dictionary = storage.get<std::shared_ptr<Dictionary>>()) return dictionary->get();
  if (const auto collection = storage.get<std::shared_ptr<Collection>>()) return collection->get();
  return nullptr;
}

// Base64 lines at the element's own indentation, then its closing line.
void PutBase64(BlockWriter& out, std::string_view name, std::span<const std::uint8_t> bytes,
               std::int64_t depth) {
  out.put('<');
  out.put(name);
  out.put('>');
  for (std::size_t start = 0; start < bytes.size(); start += kBase64BytesPerLine) {
    PutIndent(out, depth);
    const auto line = Base64Lines(bytes.subspan(start, std::min(kBase64BytesPerLine, bytes.size() - start)),
                                  kBase64BytesPerLine);
    out.put(line.front());
  }
  PutIndent(out, depth);
  out.put("</");
  out.put(name);
  out.put('>');
}

void PutStorage(BlockWriter& out, const Variant& storage, WrittenStorages& written, std::int64_t depth,
                const StreamedEntries* streamed = nullptr);

// Kinds without an element of their own are written as an empty "null".
void PutValue(BlockWriter& out, const Variant& value, WrittenStorages& written, std::int64_t depth) {
  switch (value.kind()) {
    case VariantKind::Int32:
    case VariantKind::Int64:
      return PutElement(out, "integer", IntegerText(*value.integer()));
    case VariantKind::Single:
    case VariantKind::Double:
      return PutElement(out, "real", RealText(*value.real()));
    case VariantKind::Date:
      return PutElement(out, "date", SettingsDateText(*value.get<CalendarDateTime>()));
    case VariantKind::Text:
      return PutElement(out, "string", *value.get<std::string>());
    case VariantKind::Boolean:
      return PutEmpty(out, *value.get<bool>() ? "true" : "false");
    case VariantKind::Colour:
      return PutElement(out, "color", "#" + HexText(value.get<Colour>()->value));
    case VariantKind::Dictionary:
    case VariantKind::Collection: {
      const std::string_view name = value.kind() == VariantKind::Dictionary ? "dict" : "array";
      out.put('<');
      out.put(name);
      out.put('>');
      PutStorage(out, value, written, depth + 1);
      PutIndent(out, depth);
      out.put("</");
      out.put(name);
      out.put('>');
      return;
    }
    case VariantKind::MemoryBlock:
      return PutBase64(out, "data", value.get<MemoryBlock>()->bytes, depth);
    case VariantKind::FolderItem: {
      const std::string reference = value.get<FolderItem>()->SavedReference();
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(reference.data());
      return PutBase64(out, "file", {bytes, reference.size()}, depth);
    }
    case VariantKind::Nil:
    case VariantKind::Other:
      break;
  }
  PutEmpty(out, "null");
}

void PutStorage(BlockWriter& out, const Variant& storage, WrittenStorages& written, std::int64_t depth,
                const StreamedEntries* streamed) {
  // A storage met again is left empty: repeated objects are written once,
  // and a dictionary that holds itself ends there.
  if (!written.insert(IdentityOf(storage)).second) return;
  const StreamedEntries::Put putStreamed = [&out, depth](std::string_view key, std::string_view text) {
    PutIndent(out, depth);
    PutElement(out, "key", key);
    PutIndent(out, depth);
    PutElement(out, "string", text);
  };
  const std::size_t count = StorageCount(storage);
  for (std::size_t i = 0; i < count; ++i) {
    if (streamed) streamed->WriteBefore(i, putStreamed);
    if (const auto key = StorageKey(storage, i)) {
      PutIndent(out, depth);
      PutElement(out, "key", *key);
    }
    PutIndent(out, depth);
    PutValue(out, StorageValue(storage, i), written, depth);
  }
  if (streamed) streamed->WriteBefore(count, putStreamed);
}

}  // namespace

bool WriteXML(const Dictionary& dictionary, const ByteSink& sink, const StreamedEntries* streamed) {
  BlockWriter out(sink);
  out.put(R"(<?xml version="1.0" encoding="UTF-8"?>)");
  out.put(kEol);
  out.put("<!DOCTYPE ");
  out.put(kXmlDictDoctype);
  out.put(">");
  out.put(kEol);
  out.put(R"(<xmldict version="1.1">)");
  // The caller's dictionary as a storage value, without taking ownership:
  // the walk then treats it like any nested dictionary, identity included.
  const Variant borrowed(
      std::shared_ptr<Dictionary>(std::shared_ptr<Dictionary>(), const_cast<Dictionary*>(&dictionary)));
  WrittenStorages written;
  PutStorage(out, borrowed, written, 1, streamed);
  out.put(kEol);
  out.put("</xmldict>");
  out.put(kEol);
  return out.finish();
}

bool SaveXML(const Dictionary& dictionary, const FolderItem& file, std::string* error,
             const StreamedEntries* streamed) {
  // Streamed into the file: the text of a long list is never held whole.
  return WriteFileAtomically(
      file.path, [&](const ByteSink& sink) { return WriteXML(dictionary, sink, streamed); }, error);
}

}  // namespace orvanta::XMLDictionary
