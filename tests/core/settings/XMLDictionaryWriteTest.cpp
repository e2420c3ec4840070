/*
 * Checks the exact file text written for a dictionary, both in xmldict form and in the plist form
 * of the test tree. XmlDictText and PlistText build the expected file from the declaration, the
 * doctype, the opening root, the given entry lines each ended by kEol, and the closing tags. The
 * value tests splice a value's lines in just before the closing tag. The tests cover each value
 * kind, the order and escaping of keys, shared and cyclic dictionaries, and the tree's own text
 * and doctype nodes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SettingsTestSupport.h"
#include "core/settings/XMLDictionary.h"
#include "support/SettingsText.h"
#include "support/XMLDictionaryTree.h"

namespace orvanta {
namespace {

using testing::ExportXMLTree;
using testing::ExportXMLTreeText;
using testing::FileText;

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
constexpr std::string_view kXmlDictDoctype =
    R"(<!DOCTYPE xmldict PUBLIC "-//Tessarine//DTD XMLDICT 1.1//EN" "http://www.tessarine.com/DTDs/XMLDictionary-1.1.dtd">)";
constexpr std::string_view kPlistDoctype =
    R"(<!DOCTYPE plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">)";

std::string XmlDictText(std::initializer_list<std::string_view> entryLines) {
  // Entry lines carry their own TAB indentation, and each one gets a kEol appended, as every line
  // from FileText does.
  std::string text = FileText({kDeclaration, kXmlDictDoctype, R"(<xmldict version="1.1">)"});
  for (const std::string_view line : entryLines) text.append(line).append(testing::kEol);
  return text + FileText({"</xmldict>"});
}

std::string PlistText(std::initializer_list<std::string_view> entryLines) {
  // In plist form the entries sit inside a <dict> under <plist>, so the closing lines are </dict>
  // followed by </plist>.
  std::string text = FileText({kDeclaration, kPlistDoctype, R"(<plist version="1.0">)", "<dict>"});
  for (const std::string_view line : entryLines) text.append(line).append(testing::kEol);
  return text + FileText({"</dict>", "</plist>"});
}

// With no entries, each file is just its header and closing lines.
TEST(XMLDictionaryWrite, EmptyDictionaryGivesTheBareFile) {
  const Dictionary empty;
  EXPECT_EQ(testing::ExportXMLString(empty), XmlDictText({}));
  EXPECT_EQ(ExportXMLTreeText(empty, true), PlistText({}));
}

TEST(XMLDictionaryWrite, EachKindIsWrittenAsItsElement) {
  const auto nested = std::make_shared<Dictionary>();
  nested->SetValue("x", Variant(1));
  const auto list = std::make_shared<Collection>();
  list->Add(Variant("a"));
  list->Add(Variant(nested));
  list->Add(Variant(std::make_shared<Collection>()));
  MemoryBlock block;
  for (int i = 0; i < 50; ++i) block.bytes.push_back(static_cast<std::uint8_t>(i));

  // In plist form, nil, colours, file references and other objects all become <false/>. Reals drop
  // a leading zero but keep one decimal, so 0.5 gives ".5" and -2.0 gives "-2.0". Colour hex is
  // not zero-padded, so black gives "#0". The 50-byte block fills one 60-character line with its
  // first 45 bytes, then "LS4vMDE=" holds the last 5.
  const struct {
    const char* label;
    Variant value;
    std::vector<std::string_view> xmldict;
    std::vector<std::string_view> plist;  // empty: as in xmldict
  } cases[] = {
      {"nil", Variant(), {"\t<null/>"}, {"\t<false/>"}},
      {"Int32", Variant(-42), {"\t<integer>-42</integer>"}, {}},
      {"Int64",
       Variant(std::int64_t{-9223372036854775807 - 1}),
       {"\t<integer>-9223372036854775808</integer>"},
       {}},
      {"single", Variant(0.5f), {"\t<real>.5</real>"}, {}},
      {"double", Variant(-2.0), {"\t<real>-2.0</real>"}, {}},
      {"date", Variant(CalendarDateTime{2024, 2, 29, 13, 5, 0}), {"\t<date>2024-02-29 13:05:00</date>"}, {}},
      {"text is escaped, blanks kept", Variant(" a & <b> "), {"\t<string> a &amp; &lt;b&gt; </string>"}, {}},
      {"empty text", Variant(""), {"\t<string></string>"}, {}},
      {"true", Variant(true), {"\t<true/>"}, {}},
      {"false", Variant(false), {"\t<false/>"}, {}},
      {"colour", Variant(Colour::FromRGB(255, 128, 0)), {"\t<color>#FF8000</color>"}, {"\t<false/>"}},
      {"black", Variant(Colour{}), {"\t<color>#0</color>"}, {"\t<false/>"}},
      {"empty dictionary: own lines, one TAB each",
       Variant(std::make_shared<Dictionary>()),
       {"\t<dict>", "\t</dict>"},
       {}},
      {"nested containers one level deeper",
       Variant(list),
       {"\t<array>", "\t\t<string>a</string>", "\t\t<dict>", "\t\t\t<key>x</key>",
        "\t\t\t<integer>1</integer>", "\t\t</dict>", "\t\t<array>", "\t\t</array>", "\t</array>"},
       {}},
      {"byte block: 45 bytes a line, at the element's indentation",
       Variant(block),
       {"\t<data>", "\tAAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKiss",
        "\tLS4vMDE=", "\t</data>"},
       {}},
      {"empty byte block", Variant(MemoryBlock{}), {"\t<data>", "\t</data>"}, {}},
      {"file reference: its path in Base64",
       Variant(FolderItem("/a/b")),
       {"\t<file>", "\tL2EvYg==", "\t</file>"},
       {"\t<false/>"}},
      {"other object", Variant(OtherObject{std::make_shared<int>(1)}), {"\t<null/>"}, {"\t<false/>"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Dictionary dictionary;
    dictionary.SetValue("k", c.value);
    std::string xmldictText = XmlDictText({"\t<key>k</key>"});
    std::string plistText = PlistText({"\t<key>k</key>"});
    // Splice the value lines in before the closing tags.
    std::string lines;
    for (const std::string_view line : c.xmldict) lines.append(line).append(testing::kEol);
    std::string plistLines;
    // When a case lists no plist lines, the plist file expects the xmldict lines.
    for (const std::string_view line : (c.plist.empty() ? c.xmldict : c.plist))
      plistLines.append(line).append(testing::kEol);
    // Each expected file so far holds just one closing tag of that name, so inserting there puts
    // the value after its key line and before the file's closing lines.
    xmldictText.insert(xmldictText.rfind("</xmldict>"), lines);
    plistText.insert(plistText.rfind("</dict>"), plistLines);
    EXPECT_EQ(testing::ExportXMLString(dictionary), xmldictText);
    EXPECT_EQ(ExportXMLTreeText(dictionary, true), plistText);
  }
}

// Entries keep insertion order rather than sorted order, so "zeta" comes before "a<b>&c", and an
// empty key is written as <key></key>.
TEST(XMLDictionaryWrite, KeysAreWrittenInInsertionOrderAsEscapedText) {
  Dictionary dictionary;
  dictionary.SetValue("zeta", Variant(1));
  dictionary.SetValue("a<b>&c", Variant(2));
  dictionary.SetValue("", Variant(3));
  EXPECT_EQ(testing::ExportXMLString(dictionary),
            XmlDictText({"\t<key>zeta</key>", "\t<integer>1</integer>", "\t<key>a&lt;b&gt;&amp;c</key>",
                         "\t<integer>2</integer>", "\t<key></key>", "\t<integer>3</integer>"}));
}

// Only the first time a dictionary is reached are its entries written. Its "self" entry inside
// itself, and the later "second" entry, both come out as empty <dict> elements, so the cycle ends
// after one level.
TEST(XMLDictionaryWrite, SharedDictionaryIsWrittenOnceAndACycleEnds) {
  const auto shared = std::make_shared<Dictionary>();
  shared->SetValue("x", Variant(1));
  shared->SetValue("self", Variant(shared));
  Dictionary dictionary;
  dictionary.SetValue("first", Variant(shared));
  dictionary.SetValue("second", Variant(shared));

  EXPECT_EQ(testing::ExportXMLString(dictionary),
            XmlDictText({"\t<key>first</key>", "\t<dict>", "\t\t<key>x</key>", "\t\t<integer>1</integer>",
                         "\t\t<key>self</key>", "\t\t<dict>", "\t\t</dict>", "\t</dict>",
                         "\t<key>second</key>", "\t<dict>", "\t</dict>"}));
  shared->SetValue("self", Variant());  // break the cycle so the objects are freed
}

TEST(XMLDictionaryWrite, TheTreeCarriesTheLayoutAsTextNodes) {
  Dictionary dictionary;
  dictionary.SetValue("k", Variant("v"));
  const pugi::xml_document document = ExportXMLTree(dictionary, false);
  const pugi::xml_node root = document.document_element();
  EXPECT_STREQ(root.name(), "xmldict");
  EXPECT_STREQ(root.attribute("version").value(), "1.1");
  // The text node before the root holds the line break that ends the doctype line.
  EXPECT_EQ(root.previous_sibling().type(), pugi::node_pcdata);
  // The root's first text node holds the line break after the opening tag plus the TAB for the
  // first key. Its last text node holds only the break before </xmldict>, and the document's last
  // node holds the final line break.
  EXPECT_EQ(std::string_view(root.first_child().value()), std::string(testing::kEol) + "\t");
  EXPECT_EQ(std::string_view(root.last_child().value()), testing::kEol);
  EXPECT_EQ(std::string_view(document.last_child().value()), testing::kEol);
}

// The DOCTYPE line is the tree's own doctype node, between the declaration
// and the root, and reads back as one.
TEST(XMLDictionaryWrite, TheDoctypeIsANodeOfTheTree) {
  struct Case {
    bool plist;
    std::string_view doctypeLine;
  };
  const Case cases[] = {{false, kXmlDictDoctype}, {true, kPlistDoctype}};
  Dictionary dictionary;
  dictionary.SetValue("k", Variant("v"));
  for (const auto& [plist, doctypeLine] : cases) {
    SCOPED_TRACE(plist ? "plist" : "xmldict");
    const std::string_view expected =
        doctypeLine.substr(10, doctypeLine.size() - 11);  // within "<!DOCTYPE " ">"
    const pugi::xml_document written = ExportXMLTree(dictionary, plist);
    // The doctype is two siblings back because the line-break text node lies between it and the
    // root. The declaration lies two further back for the same reason.
    const pugi::xml_node doctype = written.document_element().previous_sibling().previous_sibling();
    ASSERT_EQ(doctype.type(), pugi::node_doctype);
    EXPECT_EQ(std::string_view(doctype.value()), expected);
    EXPECT_EQ(doctype.previous_sibling().previous_sibling().type(), pugi::node_declaration);

    const std::string text =
        plist ? ExportXMLTreeText(dictionary, true) : testing::ExportXMLString(dictionary);
    pugi::xml_document read;
    // Without parse_doctype the parser would drop the doctype, so it would not be the first child
    // read back.
    ASSERT_TRUE(read.load_string(text.c_str(), pugi::parse_default | pugi::parse_doctype));
    EXPECT_EQ(std::string_view(read.first_child().value()), expected);
  }
}

}  // namespace
}  // namespace orvanta
