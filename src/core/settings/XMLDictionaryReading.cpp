// The reading half of XMLDictionary: documents into dictionaries, by the
// rules of docs/settings-file.md.
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <optional>
#include <string>

#include "core/MappedFile.h"
#include "core/RegularFile.h"
#include "core/settings/Base64.h"
#include "core/settings/Collection.h"
#include "core/NumberText.h"
#include "core/settings/Storage.h"
#include "core/TextCase.h"
#include "core/settings/XMLDictionary.h"
#include "core/settings/XMLDictionaryScan.h"

namespace orvanta::XMLDictionary {
namespace {

// Whitespace-only text is kept (a string of blanks is a value) and line ends
// inside texts are not normalised, so a text holding CR LF reads back as
// written. Comments and processing instructions are kept as nodes because a
// string's content includes them as markup.
constexpr unsigned kParseOptions =
    (pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi) & ~pugi::parse_eol;

enum class ElementName {
  Key,
  Null,
  Integer,
  Real,
  Date,
  String,
  Dict,
  Array,
  True,
  False,
  Color,
  Data,
  File,
  Other
};

ElementName NameOf(pugi::xml_node element) {
  static constexpr std::pair<std::string_view, ElementName> kNames[] = {
      {"key", ElementName::Key},   {"string", ElementName::String}, {"integer", ElementName::Integer},
      {"true", ElementName::True}, {"false", ElementName::False},   {"real", ElementName::Real},
      {"dict", ElementName::Dict}, {"array", ElementName::Array},   {"null", ElementName::Null},
      {"date", ElementName::Date}, {"color", ElementName::Color},   {"data", ElementName::Data},
      {"file", ElementName::File},
  };
  const std::string_view name = element.name();
  for (const auto& [text, value] : kNames) {
    if (EqualsIgnoringCase(name, text)) return value;
  }
  return ElementName::Other;
}

bool IsText(pugi::xml_node node) {
  return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

pugi::xml_node FirstElementChild(pugi::xml_node node) {
  pugi::xml_node child = node.first_child();
  while (child && child.type() != pugi::node_element) child = child.next_sibling();
  return child;
}

// Counts the elements directly under the root and stops at the first element
// nested deeper than `maxDepth` below it. pugixml's walk is not recursive, so
// a hostile depth is found before any recursive step (reading, printing a
// string's markup) meets it.
class DepthCheck : public pugi::xml_tree_walker {
public:
  explicit DepthCheck(int maxDepth) : maxDepth_(maxDepth) {}

  bool for_each(pugi::xml_node& node) override {
    if (node.type() != pugi::node_element) return true;
    if (depth() == 0) ++topLevel_;
    return depth() < maxDepth_;
  }

  std::size_t TopLevel() const { return topLevel_; }

private:
  int maxDepth_;
  std::size_t topLevel_ = 0;
};

// The number of elements directly under the root; nothing when the tree
// nests deeper than `maxDepth` elements below the root.
std::optional<std::size_t> TopLevelElements(pugi::xml_node root, int maxDepth) {
  DepthCheck check(maxDepth);
  if (!root.traverse(check)) return std::nullopt;
  return check.TopLevel();
}

class AppendingWriter : public pugi::xml_writer {
public:
  explicit AppendingWriter(std::string& text) : text_(text) {}
  void write(const void* data, std::size_t size) override {
    text_.append(static_cast<const char*>(data), size);
  }

private:
  std::string& text_;
};

// The texts of the text children and the markup of all other children, in order.
std::string NodeContents(pugi::xml_node node) {
  const pugi::xml_node first = node.first_child();
  if (first && !first.next_sibling() && IsText(first)) return first.value();
  std::string contents;
  AppendingWriter writer(contents);
  for (pugi::xml_node child = first; child; child = child.next_sibling()) {
    if (IsText(child)) {
      contents += child.value();
    } else {
      child.print(writer, "", pugi::format_raw);
    }
  }
  return contents;
}

void StoreValue(std::optional<std::string>& key, Variant value, const Variant& storage) {
  if (const auto* dictionary = storage.get<std::shared_ptr<Dictionary>>()) {
    if (key) (*dictionary)->SetValue(std::move(*key), std::move(value));
  } else if (const auto* collection = storage.get<std::shared_ptr<Collection>>()) {
    (*collection)->Add(std::move(value));
  }
}

void ParseXML(pugi::xml_node element, const Variant& storage);

Variant ReadDictionary(pugi::xml_node element, const Variant& storage,
                       const std::optional<std::string>& key) {
  std::shared_ptr<Dictionary> dictionary;
  if (const Variant* existing = key ? StorageByKey(storage, *key) : nullptr) {
    dictionary = existing->dictionary();
  }
  if (!dictionary) dictionary = std::make_shared<Dictionary>();
  Variant nested(std::move(dictionary));
  ParseXML(element, nested);
  return nested;
}

Variant ReadCollection(pugi::xml_node element) {
  Variant nested(std::make_shared<Collection>());
  ParseXML(element, nested);
  return nested;
}

// Nothing for an element the reader does not know or cannot read.
std::optional<Variant> ReadValue(pugi::xml_node element, ElementName name, const Variant& storage,
                                 const std::optional<std::string>& key) {
  switch (name) {
    case ElementName::Null:
      return Variant();
    case ElementName::Integer:
      return Variant(LeadingInteger(NodeContents(element)));
    case ElementName::Real:
      return Variant(RealFromText(NodeContents(element)));
    case ElementName::Date:
      if (const auto date = ReadSettingsDate(NodeContents(element))) return Variant(*date);
      return std::nullopt;
    case ElementName::String:
      return Variant(NodeContents(element));
    case ElementName::Dict:
      return ReadDictionary(element, storage, key);
    case ElementName::Array:
      return ReadCollection(element);
    case ElementName::True:
      return Variant(true);
    case ElementName::False:
      return Variant(false);
    case ElementName::Color: {
      const std::string contents = NodeContents(element);
      return Variant(Colour{LeadingHex(std::string_view(contents).substr(contents.empty() ? 0 : 1))});
    }
    case ElementName::Data:
      if (auto bytes = DecodeBase64(NodeContents(element))) return Variant(MemoryBlock{std::move(*bytes)});
      return std::nullopt;
    case ElementName::File:
      if (const auto bytes = DecodeBase64(NodeContents(element))) {
        return Variant(FolderItem::FromSavedReference(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())));
      }
      return std::nullopt;
    case ElementName::Key:
    case ElementName::Other:
      break;
  }
  return std::nullopt;
}

// A "key" element names the value element that follows it; anything between
// that is not an element does not break the pair.
void ParseXML(pugi::xml_node element, const Variant& storage) {
  std::optional<std::string> pendingKey;
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    const ElementName name = NameOf(child);
    if (!pendingKey && name == ElementName::Key) {
      pendingKey = NodeContents(child);
      continue;
    }
    if (auto value = ReadValue(child, name, storage, pendingKey)) {
      StoreValue(pendingKey, std::move(*value), storage);
    }
    pendingKey.reset();
  }
}

}  // namespace

bool LoadXML(Dictionary& dictionary, std::string_view text) {
  if (ScanPlainXML(dictionary, text)) return true;
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size(), kParseOptions)) return false;
  return LoadXML(dictionary, document);
}

bool LoadXML(Dictionary& dictionary, const FolderItem& file, SetAsideTexts* setAside) {
  std::optional<MappedFile> mapped = MappedFile::Open(file.path);
  if (!mapped) return false;
  // The program's own files are read without a tree, which for a long list
  // costs several times the file's size.
  if (ScanPlainXML(dictionary, *mapped, setAside)) return true;
  std::string text(mapped->text());
  mapped->Release();
  // Parsed in place: the tree points into `text`, which outlives it here.
  pugi::xml_document document;
  if (!document.load_buffer_inplace(text.data(), text.size(), kParseOptions)) return false;
  return LoadXML(dictionary, document);
}

bool QuickLook(Dictionary& dictionary, const FolderItem& file, std::string_view readLater) {
  std::string error;
  const int descriptor = OpenRegularFile(file.path, true, error);
  if (descriptor < 0) return false;
  const std::unique_ptr<const int, void (*)(const int*)> closing(&descriptor,
                                                                 [](const int* open) { ::close(*open); });
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return false;
  const ReadAt read = [descriptor](char* into, std::size_t offset, std::size_t bytes) {
    const ssize_t got = ::pread(descriptor, into, bytes, static_cast<off_t>(offset));
    return got > 0 ? static_cast<std::size_t>(got) : std::size_t{0};
  };
  return QuickLook(dictionary, read, static_cast<std::size_t>(status.st_size), readLater);
}

bool LoadXML(Dictionary& dictionary, const pugi::xml_document& document) {
  const pugi::xml_node root = document.document_element();
  const auto topLevel = root ? TopLevelElements(root, kMaxDepth) : std::nullopt;
  if (!topLevel) return false;
  const Variant storage(std::shared_ptr<Dictionary>(std::shared_ptr<Dictionary>(), &dictionary));
  const double version = LeadingNumber(root.attribute("version").value());
  if (EqualsIgnoringCase(root.name(), "plist")) {
    const pugi::xml_node dict = FirstElementChild(root);
    if (!dict || !EqualsIgnoringCase(dict.name(), "dict") || version > 1.0) return false;
    ParseXML(dict, storage);
    return true;
  }
  if (version > 1.1) return false;
  // A key and a value element for each entry: room for all of them at once.
  dictionary.Reserve(dictionary.Count() + *topLevel / 2);
  ParseXML(root, storage);
  return true;
}

}  // namespace orvanta::XMLDictionary
