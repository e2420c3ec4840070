// The program's own files are read without a document tree; the tree reader
// stays the model of what they must read as. Each document here is read
// both ways: a scanned one must give the tree's entries, in order, and one
// the scan declines must leave its dictionary empty for the tree reader.
#include <gtest/gtest.h>

#include "core/settings/XMLDictionary.h"
#include "support/SettingsText.h"
#include "core/settings/XMLDictionaryScan.h"
#include "support/XMLDictionaryTree.h"

namespace orvanta {
namespace {

// Document places entries between the writer's settings head and a tail that by default closes the
// root with line ends. A different tail builds the broken or trailing-text cases.
constexpr std::string_view kHead = testing::kSettingsHead;

std::string Document(std::string_view entries, std::string_view tail = "\n</xmldict>\n") {
  return std::string(kHead) + std::string(entries) + std::string(tail);
}

// As LoadXML parses a document for the tree reader.
Dictionary TreeRead(const std::string& text, bool& loaded) {
  // The options keep whitespace-only text, comments and processing instructions as nodes. They
  // also turn off line-end normalisation, which in pugixml would turn CR LF into LF, so the tree
  // reader sees what LoadXML sees.
  constexpr unsigned options =
      (pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi) &
      ~pugi::parse_eol;
  Dictionary dictionary;
  pugi::xml_document document;
  // The && skips LoadXML when the parse fails, so loaded is true only when the text parses and its
  // root is accepted.
  loaded =
      document.load_buffer(text.data(), text.size(), options) && XMLDictionary::LoadXML(dictionary, document);
  return dictionary;
}

void ExpectSameEntries(const Dictionary& scanned, const Dictionary& tree) {
  ASSERT_EQ(scanned.Count(), tree.Count());
  for (std::size_t i = 0; i < tree.Count(); ++i) {
    SCOPED_TRACE(tree.Key(i));
    EXPECT_EQ(scanned.Key(i), tree.Key(i));
    // Kinds are asserted first, so dictionary() is dereferenced only when both sides really hold a
    // dictionary.
    ASSERT_EQ(scanned.ValueAt(i).kind(), tree.ValueAt(i).kind());
    if (tree.ValueAt(i).kind() == VariantKind::Dictionary) {
      // Dictionaries are compared recursively because == on them compares identity, which two
      // separate reads never share.
      ExpectSameEntries(*scanned.ValueAt(i).dictionary(), *tree.ValueAt(i).dictionary());
    } else {
      EXPECT_TRUE(scanned.ValueAt(i) == tree.ValueAt(i));
    }
  }
}

struct Case {
  const char* label;
  std::string text;
  bool scanned;  // read without the tree
};

// The scan takes only the writer's plain layout: lowercase key, string, integer, true, false and
// data elements, the five named entities, and two-digit decimal references from 01 to 31. It
// declines reals, nested dictionaries, CDATA, comments, self-closed or upper-case elements, broken
// key pairing, text after the root, unclosed roots and version 1.0.
const Case kCases[] = {
    {"empty", Document(""), true},
    {"every plain kind",
     Document("\n\t<key>nContents</key>\n\t<integer>2</integer>\n\t<key>Contents.RA.0</key>\n\t<string>12 "
              "30.0</string>"
              "\n\t<key>DataEntryMask</key>\n\t<true/>\n\t<key>ExactEpochs</key>\n\t<false/>"
              "\n\t<key>Contents.Positions</key>\n\t<data>\n\tAAECAwQFBgcICQ==\n\t</data>"),
     true},
    {"named entities and blanks kept",
     Document("\n\t<key>a &amp; b</key>\n\t<string>&lt;x&gt; &quot;q&quot; &apos; \t\r\n </string>"), true},
    {"empty key and text", Document("<key></key><string></string>"), true},
    {"a key given twice keeps its first place",
     Document("<key>k</key><string>1</string><key>x</key><string>2</string><key>K</key><string>3</string>"),
     true},
    {"integers as the tree reads them",
     Document("<key>a</key><integer>12abc</integer><key>b</key><integer>x</integer>"), true},
    {"undecodable Base64 is skipped", Document("<key>a</key><data>@@@@</data><key>b</key><string>v</string>"),
     true},
    {"UTF-8 and other high bytes", Document("<key>\xC3\xA9t\xE9</key><string>\xF0\x9F\x8C\x9F</string>"),
     true},
    {"control characters as the writer escapes them",
     Document("<key>a&#02;</key><string>&#01;b&#31;</string>"), true},
    {"character reference", Document("<key>a</key><string>&#65;</string>"), false},
    {"NUL reference", Document("<key>a</key><string>&#00;</string>"), false},
    {"reference past the control characters", Document("<key>a</key><string>&#32;</string>"), false},
    {"one-digit reference", Document("<key>a</key><string>&#1;</string>"), false},
    {"hexadecimal reference", Document("<key>a</key><string>&#x01;</string>"), false},
    {"unknown entity", Document("<key>a</key><string>&nbsp;</string>"), false},
    {"bare ampersand", Document("<key>a</key><string>a & b</string>"), false},
    {"control character", Document("<key>a</key><string>\x01</string>"), false},
    {"comment in a text", Document("<key>a</key><string>x<!-- c -->y</string>"), false},
    {"CDATA", Document("<key>a</key><string><![CDATA[<x>]]></string>"), false},
    {"real", Document("<key>a</key><real>0.5</real>"), false},
    {"nested dictionary", Document("<key>a</key><dict><key>b</key><string>c</string></dict>"), false},
    {"self-closed string", Document("<key>a</key><string/>"), false},
    {"upper-case element", Document("<key>a</key><STRING>v</STRING>"), false},
    {"two keys in a row", Document("<key>a</key><key>b</key><string>v</string>"), false},
    {"value without a key", Document("<string>v</string><key>a</key><string>w</string>"), false},
    {"text after the root", Document("<key>a</key><string>v</string>", "</xmldict><!-- end -->"), false},
    {"unclosed", Document("<key>a</key><string>v</string>", "\n"), false},
    {"older version",
     std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xmldict version=\"1.0\">"
                 "<key>a</key><string>v</string></xmldict>"),
     false},
};

TEST(XMLDictionaryScan, ReadsAsTheTreeReaderOrDeclines) {
  for (const auto& [label, text, scanned] : kCases) {
    SCOPED_TRACE(label);
    Dictionary dictionary;
    // The scan must accept exactly the cases marked scanned, and a declined scan must leave the
    // dictionary empty.
    EXPECT_EQ(XMLDictionary::ScanPlainXML(dictionary, text), scanned);
    bool loaded = false;
    const Dictionary tree = TreeRead(text, loaded);
    if (scanned) {
      EXPECT_TRUE(loaded);
      ExpectSameEntries(dictionary, tree);
    } else {
      EXPECT_EQ(dictionary.Count(), 0u);
    }
    Dictionary read;
    // LoadXML must agree with the tree read both on acceptance and on entries. For unclosed text
    // both sides are empty.
    EXPECT_EQ(XMLDictionary::LoadXML(read, text), loaded);
    ExpectSameEntries(read, tree);
  }
}

// A dictionary that already holds entries is left to the tree reader, which
// merges into it.
TEST(XMLDictionaryScan, LeavesAFilledDictionaryToTheTreeReader) {
  Dictionary dictionary;
  dictionary.SetValue("kept", Variant("1"));
  // The document is valid, yet the scan declines it only because the dictionary already holds an
  // entry, which it leaves in place.
  EXPECT_FALSE(XMLDictionary::ScanPlainXML(dictionary, Document("<key>a</key><string>v</string>")));
  EXPECT_EQ(dictionary.Count(), 1u);
  EXPECT_TRUE(XMLDictionary::LoadXML(dictionary, Document("<key>a</key><string>v</string>")));
  EXPECT_EQ(dictionary.Count(), 2u);
}

// What the program writes, and what it wrote through the document tree, it
// reads back without the tree.
TEST(XMLDictionaryScan, TakesEveryFileTheProgramWrites) {
  Dictionary written;
  written.SetValue("nContents", Variant(std::int64_t{3}));
  for (int i = 0; i < 3; ++i) written.SetValue("Contents.RA." + std::to_string(i), Variant("<&>\"'"));
  written.SetValue("Contents.Positions", Variant(MemoryBlock{std::vector<std::uint8_t>(100, 7)}));
  written.SetValue("DataEntryMask", Variant(true));
  // A folder's name may hold any byte but NUL.
  written.SetValue("LastFolder", Variant("/home/a\x01b/\x1f\t\r\n"));
  for (const std::string& text :
       {testing::ExportXMLString(written), testing::ExportXMLTreeText(written, false)}) {
    Dictionary read;
    ASSERT_TRUE(XMLDictionary::ScanPlainXML(read, text));
    ExpectSameEntries(read, written);
  }
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

// The quick look reads a long file a buffer at a time: whatever the buffer,
// it finds every entry written at a line start but the later ones, as the
// whole read reads them, entries that straddle two buffers included.
TEST(QuickLookTest, FindsTheEarlyEntriesWhateverTheBuffer) {
  std::string entries;
  for (int i = 0; i < 400; ++i) {
    const std::string n = std::to_string(i);
    // Every group adds a Later entry with text of 0 to 36 characters. Every 23rd adds an early
    // entry of up to 299 letters after an entity, every 61st adds a flag and every 97th adds a
    // multi-line data block.
    entries += "\t<key>Later." + n + "</key>\n\t<string>" + std::string(i % 37, 'x') + "</string>\n";
    if (i % 23 == 0)
      entries += "\t<key>early" + n + "</key>\n\t<string>&amp;" + std::string(i % 300, 'y') + "</string>\n";
    if (i % 61 == 0) entries += "\t<key>flag" + n + "</key>\n\t<true/>\n";
    if (i % 97 == 0)
      entries += "\t<key>Later.block" + n + "</key>\n\t<data>\n\tAAAAAAAAAAA=\n\tAAAAAAAAAAA=\n\t</data>\n";
  }
  const std::string text = Document(entries);
  Dictionary whole;
  // The whole scan is the reference. The early entries are those at i = 0, 23 up to 391 (18 of
  // them), and the flags are those at 0, 61 up to 366 (7 of them), so 25 entries are expected.
  ASSERT_TRUE(XMLDictionary::ScanPlainXML(whole, text));
  for (const std::size_t buffer :
       {std::size_t{512}, std::size_t{700}, std::size_t{4096}, XMLDictionary::kQuickLookBufferBytes}) {
    SCOPED_TRACE(buffer);
    Dictionary quick;
    ASSERT_TRUE(XMLDictionary::QuickLook(quick, text, "Later.", buffer));
    std::size_t early = 0;
    for (std::size_t i = 0; i < whole.Count(); ++i) {
      if (whole.Key(i).starts_with("Later.")) continue;
      ++early;
      const Variant* found = quick.Find(whole.Key(i));
      ASSERT_NE(found, nullptr) << whole.Key(i);
      EXPECT_EQ(*found, whole.ValueAt(i));
    }
    // Equal counts show that no Later key and no extra entry reached the quick result.
    EXPECT_EQ(quick.Count(), early);
  }
}

TEST(QuickLookTest, AnEntryLargerThanTheBufferOrOfAnotherLayoutEndsTheLook) {
  Dictionary quick;
  // A 2000-character string cannot fit a 1024-byte buffer, so the look fails.
  EXPECT_FALSE(XMLDictionary::QuickLook(
      quick, Document("\n\t<key>long</key>\n\t<string>" + std::string(2000, 'z') + "</string>\n"), "Later.",
      1024));
  // A nested dict value and a plist root are layouts the look does not handle, and either makes it
  // fail with the default buffer.
  EXPECT_FALSE(
      XMLDictionary::QuickLook(quick, Document("\n\t<key>a</key>\n\t<dict>\n\t</dict>\n"), "Later."));
  EXPECT_FALSE(XMLDictionary::QuickLook(quick, "<plist version=\"1.0\"><dict/></plist>", "Later."));
}

}  // namespace
}  // namespace orvanta
