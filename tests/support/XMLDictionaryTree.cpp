/*
 * Builds the settings file as a pugixml document tree, in the program's xmldict form or as a
 * property list. ExportXMLTree writes the declaration, doctype and root. ParseStorage then walks
 * the dictionary recursively, with AppendValue choosing an element for each value kind. IndentNode
 * inserts a line end plus tabs as text before elements, so that saving raw reproduces the file's
 * layout. Every pugixml call goes through Made, which turns a failed node or setter into
 * std::bad_alloc. ExportXMLTreeText saves the finished tree into a string.
 */
#include "support/XMLDictionaryTree.h"

#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <unordered_set>

#include "core/NumberText.h"
#include "core/settings/Base64.h"
#include "core/settings/Collection.h"
#include "core/settings/Storage.h"
#include "core/settings/XMLDictionaryText.h"

namespace orvanta::testing {
using XMLDictionary::kBase64BytesPerLine;
using XMLDictionary::kEol;
using XMLDictionary::kXmlDictDoctype;

namespace {

// Dictionaries and collections already written, by identity.
using WrittenStorages = std::unordered_set<const void*>;

const void* IdentityOf(const Variant& storage) {
  // Identity is the address of the shared object, so two shared_ptrs to the same dictionary count
  // as one; any other kind gives nullptr.
  if (const auto dictionary = storage.get<std::shared_ptr<Dictionary>>()) return dictionary->get();
  if (const auto collection = storage.get<std::shared_ptr<Collection>>()) return collection->get();
  return nullptr;
}

// The caller's dictionary as a storage value, without taking ownership: the
// walk then treats it like any nested dictionary, identity included. Writing
// only reads through it.
Variant Borrowed(const Dictionary& dictionary) {
  // The aliasing constructor with an empty owner gives a pointer that owns nothing, so the
  // caller's dictionary must outlive the returned Variant.
  return Variant(
      std::shared_ptr<Dictionary>(std::shared_ptr<Dictionary>(), const_cast<Dictionary*>(&dictionary)));
}

// pugixml reports a failed allocation only by an empty node or a false
// result, after which later nodes land in the wrong place; the whole
// document is given up instead.
pugi::xml_node Made(pugi::xml_node node) {
  if (!node) throw std::bad_alloc();
  return node;
}

pugi::xml_attribute Made(pugi::xml_attribute attribute) {
  if (!attribute) throw std::bad_alloc();
  return attribute;
}

void Made(bool done) {
  if (!done) throw std::bad_alloc();
}

void AppendText(pugi::xml_node parent, std::string_view text) {
  Made(Made(parent.append_child(pugi::node_pcdata)).set_value(text.data(), text.size()));
}

pugi::xml_node AppendElement(pugi::xml_node parent, const char* name, std::string_view text) {
  pugi::xml_node element = Made(parent.append_child(name));
  AppendText(element, text);
  return element;
}

// Places a line end followed by `level` tabs as a text node just before the node in its parent
// (level 2 gives the line end and two tabs). With closing, the same text also goes at the end of
// the node's contents, putting its end tag on its own line at that level.
void IndentNode(pugi::xml_node node, std::int64_t level, bool closing) {
  std::string indentation(kEol);
  indentation.append(static_cast<std::size_t>(level), '\t');
  // The node must already have a parent, since the indentation is inserted there before it.
  Made(Made(node.parent().insert_child_before(pugi::node_pcdata, node))
           .set_value(indentation.data(), indentation.size()));
  if (closing) AppendText(node, indentation);
}

// Base64 lines at the element's own indentation; the caller adds the closing one.
pugi::xml_node AppendBase64(pugi::xml_node parent, const char* name, std::span<const std::uint8_t> bytes,
                            std::int64_t depth) {
  pugi::xml_node element = Made(parent.append_child(name));
  // Each encoded line becomes its own text node, preceded by a line end and `depth` tabs.
  for (const std::string& line : Base64Lines(bytes, kBase64BytesPerLine)) {
    pugi::xml_node text = Made(element.append_child(pugi::node_pcdata));
    Made(text.set_value(line.data(), line.size()));
    IndentNode(text, depth, false);
  }
  return element;
}

void ParseStorage(const Variant& storage, pugi::xml_node parent, WrittenStorages& written, std::int64_t depth,
                  bool plist);

// The element for one value, appended to the parent; true with it when its
// end tag goes on a line of its own.
std::pair<pugi::xml_node, bool> AppendValue(pugi::xml_node parent, const Variant& value,
                                            WrittenStorages& written, std::int64_t depth, bool plist) {
  // A kind with no form in the chosen dialect is written as an empty <false/> in a property list,
  // or <null/> in xmldict.
  const char* const unsupported = plist ? "false" : "null";
  switch (value.kind()) {
    case VariantKind::Int32:
    case VariantKind::Int64:
      return {AppendElement(parent, "integer", IntegerText(*value.integer())), false};
    case VariantKind::Single:
    case VariantKind::Double:
      return {AppendElement(parent, "real", RealText(*value.real())), false};
    case VariantKind::Date:
      return {AppendElement(parent, "date", SettingsDateText(*value.get<CalendarDateTime>())), false};
    case VariantKind::Text:
      return {AppendElement(parent, "string", *value.get<std::string>()), false};
    case VariantKind::Boolean:
      return {Made(parent.append_child(*value.get<bool>() ? "true" : "false")), false};
    case VariantKind::Colour: {
      // A property list has no colour element, so a colour falls through to the unsupported
      // element.
      if (plist) break;
      std::string text(1, '#');
      text += HexText(value.get<Colour>()->value);
      return {AppendElement(parent, "color", text), false};
    }
    case VariantKind::Dictionary:
    case VariantKind::Collection: {
      pugi::xml_node element =
          Made(parent.append_child(value.kind() == VariantKind::Dictionary ? "dict" : "array"));
      // The contents sit one level deeper than the element, whose end tag the caller puts back at
      // `depth`.
      ParseStorage(value, element, written, depth + 1, plist);
      return {element, true};
    }
    case VariantKind::MemoryBlock:
      // Data and file elements end with a closing line, so the caller puts their end tag on a line
      // of its own.
      return {AppendBase64(parent, "data", value.get<MemoryBlock>()->bytes, depth), true};
    case VariantKind::FolderItem: {
      if (plist) break;
      const std::string reference = value.get<FolderItem>()->SavedReference();
      // A file is stored as its saved reference's bytes, Base64-encoded like data.
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(reference.data());
      return {AppendBase64(parent, "file", {bytes, reference.size()}, depth), true};
    }
    case VariantKind::Nil:
    case VariantKind::Other:
      break;
  }
  return {Made(parent.append_child(unsupported)), false};
}

void ParseStorage(const Variant& storage, pugi::xml_node parent, WrittenStorages& written, std::int64_t depth,
                  bool plist) {
  // A storage met again is left empty: repeated objects are written once,
  // and a dictionary that holds itself ends there.
  if (!written.insert(IdentityOf(storage)).second) return;
  const std::size_t count = StorageCount(storage);
  for (std::size_t i = 0; i < count; ++i) {
    // An entry with a key gets a <key> element on its own line just before its value.
    if (const auto key = StorageKey(storage, i)) {
      IndentNode(AppendElement(parent, "key", *key), depth, false);
    }
    const auto [element, closing] = AppendValue(parent, StorageValue(storage, i), written, depth, plist);
    // Each value starts on a new line at `depth`; a dict, array, data or file also gets its end
    // tag on its own line there.
    IndentNode(element, depth, closing);
  }
}

}  // namespace

pugi::xml_document ExportXMLTree(const Dictionary& dictionary, bool plist) {
  pugi::xml_document document;
  pugi::xml_node declaration = Made(document.append_child(pugi::node_declaration));
  Made(Made(declaration.append_attribute("version")).set_value("1.0"));
  Made(Made(declaration.append_attribute("encoding")).set_value("UTF-8"));
  pugi::xml_node doctype = Made(document.append_child(pugi::node_doctype));
  Made(doctype.set_value(plist ? kPlistDoctype : kXmlDictDoctype));
  // The doctype goes on a new line after the declaration, with no indentation.
  IndentNode(doctype, 0, false);

  pugi::xml_node root = Made(document.append_child(plist ? "plist" : "xmldict"));
  Made(Made(root.append_attribute("version")).set_value(plist ? "1.0" : "1.1"));
  WrittenStorages written;
  if (plist) {
    pugi::xml_node dict = Made(root.append_child("dict"));
    // In a property list the entries sit in one dict inside the root, at level 1, and the dict
    // itself is not indented. The root and the dict both end with an unindented line before their
    // end tags.
    ParseStorage(Borrowed(dictionary), dict, written, 1, true);
    IndentNode(root, 0, true);
    IndentNode(dict, 0, true);
  } else {
    // In xmldict the entries sit directly in the root, at level 1.
    ParseStorage(Borrowed(dictionary), root, written, 1, false);
    IndentNode(root, 0, true);
  }
  // The file ends with a line end after the root's end tag.
  AppendText(document, kEol);
  return document;
}

namespace {

class StringWriter : public pugi::xml_writer {
public:
  void write(const void* data, std::size_t size) override {
    // pugixml may hand out the text in several chunks; each is appended in turn.
    text.append(static_cast<const char*>(data), size);
  }
  std::string text;
};

}  // namespace

std::string ExportXMLTreeText(const Dictionary& dictionary, bool plist) {
  StringWriter writer;
  // format_raw adds no indentation or line breaks of pugixml's own, so only the inserted text
  // nodes lay out the file.
  ExportXMLTree(dictionary, plist).save(writer, "", pugi::format_raw, pugi::encoding_utf8);
  return writer.text;
}

}  // namespace orvanta::testing
