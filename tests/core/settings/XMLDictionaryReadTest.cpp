/*
 * Tests for XMLDictionary::LoadXML. They cover how each value element converts, how keys pair with
 * the value element after them, and which root names and versions are accepted. They also cover
 * how nested dictionaries merge into existing ones, the nesting limit, and whether a failed load
 * leaves the target dictionary alone. InXmlDict wraps each body in an xmldict 1.1 root.
 * ExpectEntries checks the count, the key order and, through SameContent, the kind and value of
 * each entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SettingsTestSupport.h"
#include "core/settings/XMLDictionary.h"

namespace orvanta {
namespace {

using Entries = std::vector<std::pair<std::string, Variant>>;

// For example, the body "<true/>" becomes a complete document with an XML declaration and an
// xmldict root of version 1.1.
std::string InXmlDict(std::string_view body) {
  return std::string(R"(<?xml version="1.0"?><xmldict version="1.1">)") + std::string(body) + "</xmldict>";
}

void ExpectEntries(const Dictionary& dictionary, const Entries& expected) {
  // ASSERT ends the helper on a count mismatch, so the loop never indexes past either side.
  ASSERT_EQ(dictionary.Count(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(dictionary.Key(i), expected[i].first);
    EXPECT_TRUE(testing::SameContent(dictionary.ValueAt(i), expected[i].second)) << "entry " << i;
  }
}

TEST(XMLDictionaryRead, EntriesAndTheirValues) {
  // Every integer reads as Int64, truncated toward zero: 12.7 gives 12, -3.9 gives -3 and
  // unreadable text gives 0. Key "A" updates entry "a", so keys match regardless of letter case.
  // The stored key keeps its first spelling and place, and the value becomes 3.
  const struct {
    const char* label;
    const char* body;
    Entries entries;
  } cases[] = {
      {"integer content truncated toward zero",
       "<key>a</key><integer>12.7</integer><key>b</key><integer>-3.9</integer><key>c</key><integer>x</"
       "integer>",
       {{"a", Variant(std::int64_t{12})}, {"b", Variant(std::int64_t{-3})}, {"c", Variant(std::int64_t{0})}}},
      {"real", "<key>r</key><real>1e3</real>", {{"r", Variant(1000.0)}}},
      {"text, whitespace and comments between key and value",
       "<key>a</key> \n\t<!-- note --> text <?pi x?><string>v</string>",
       {{"a", Variant("v")}}},
      {"two keys in a row: both dropped, and the value after them too",
       "<key>a</key><key>b</key><string>x</string><key>c</key><string>y</string>",
       {{"c", Variant("y")}}},
      {"unknown element clears the pending key", "<key>a</key><unknown>1</unknown><string>x</string>", {}},
      {"value without a key is dropped", "<string>x</string><key>a</key><true/>", {{"a", Variant(true)}}},
      {"element names ignore letter case",
       "<KEY>a</KEY><String>x</String><Key>b</Key><TRUE/><key>c</key><Dict><key>d</key><False/></Dict>",
       {{"a", Variant("x")},
        {"b", Variant(true)},
        {"c",
         [] {
           // The expected nested dictionary needs statements, so it is built in an immediately
           // called lambda. <Dict> and <False/> show that case-insensitive names reach nested
           // elements too.
           auto nested = std::make_shared<Dictionary>();
           nested->SetValue("d", Variant(false));
           return Variant(nested);
         }()}}},
      {"string keeps blanks and unescapes",
       "<key>s</key><string>  a &amp; &lt;b&gt;  </string>",
       {{"s", Variant("  a & <b>  ")}}},
      {"whitespace-only string", "<key>s</key><string> \t </string>", {{"s", Variant(" \t ")}}},
      {"CR LF inside a string", "<key>s</key><string>a\r\nb</string>", {{"s", Variant("a\r\nb")}}},
      {"markup inside a string becomes part of it",
       "<key>s</key><string>a<b x=\"1\">c</b><!--d-->e</string>",
       {{"s", Variant("a<b x=\"1\">c</b><!--d-->e")}}},
      {"CDATA is text", "<key>s</key><string><![CDATA[<x>&]]></string>", {{"s", Variant("<x>&")}}},
      {"empty string element", "<key>s</key><string/>", {{"s", Variant("")}}},
      {"empty key text is a key", "<key></key><integer>1</integer>", {{"", Variant(std::int64_t{1})}}},
      {"key keeps its blanks", "<key> k </key><integer>1</integer>", {{" k ", Variant(std::int64_t{1})}}},
      {"later value of the same key wins, keeping the first place",
       "<key>a</key><integer>1</integer><key>b</key><integer>2</integer><key>A</key><integer>3</integer>",
       {{"a", Variant(std::int64_t{3})}, {"b", Variant(std::int64_t{2})}}},
      {"null, colour, date",
       "<key>n</key><null/><key>c</key><color>#ff8000</color><key>d</key><date>2024-02-29 13:05:00</date>",
       {{"n", Variant()},
        {"c", Variant(Colour{0xFF8000})},
        {"d", Variant(CalendarDateTime{2024, 2, 29, 13, 5, 0})}}},
      {"unreadable date is skipped", "<key>d</key><date>yesterday</date>", {}},
      {"array items ignore keys",
       "<key>l</key><array><integer>1</integer><key>ignored</key><string>x</string></array>",
       {{"l",
         [] {
           // Inside an array, a key element is skipped and items are added in document order, one
           // per value element.
           auto list = std::make_shared<Collection>();
           list->Add(Variant(std::int64_t{1}));
           list->Add(Variant("x"));
           return Variant(list);
         }()}}},
      {"data and file elements",
       "<key>d</key><data>\n\tAAEC\n\t</data><key>f</key><file>L2EvYg==</file>",
       {{"d", Variant(MemoryBlock{{0, 1, 2}})}, {"f", Variant(FolderItem("/a/b"))}}},
      {"bad Base64 is skipped", "<key>d</key><data>A!</data>", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Dictionary dictionary;
    // Every body here must load. The cases differ only in which entries come out.
    ASSERT_TRUE(XMLDictionary::LoadXML(dictionary, InXmlDict(c.body)));
    ExpectEntries(dictionary, c.entries);
  }
}

TEST(XMLDictionaryRead, RootAndVersionDecideAcceptance) {
  // A plist root is accepted at version 1.0 but not 1.1, and only when its first element child is
  // a dict. Comments and blanks before that child are skipped. Other roots are taken at 1 and 1.1,
  // with no version, or with text after or instead of the number, and refused at 1.2 and 2.0.
  const struct {
    const char* label;
    const char* text;
    bool accepted;
  } cases[] = {
      {"xmldict 1.1", R"(<xmldict version="1.1"><key>k</key><true/></xmldict>)", true},
      {"xmldict without version", R"(<xmldict><key>k</key><true/></xmldict>)", true},
      {"version with trailing text", R"(<xmldict version="1.1beta"><key>k</key><true/></xmldict>)", true},
      {"version that is no number", R"(<xmldict version="new"><key>k</key><true/></xmldict>)", true},
      {"any other root name", R"(<Settings version="1"><key>k</key><true/></Settings>)", true},
      {"xmldict 1.2 is too new", R"(<xmldict version="1.2"><key>k</key><true/></xmldict>)", false},
      {"other root 2.0 is too new", R"(<other version="2.0"><key>k</key><true/></other>)", false},
      {"plist 1.0", R"(<plist version="1.0"><!-- c --> <dict><key>k</key><true/></dict></plist>)", true},
      {"plist root name ignores case", R"(<PLIST version="1.0"><DICT><key>k</key><true/></DICT></PLIST>)",
       true},
      {"plist 1.1 is too new", R"(<plist version="1.1"><dict><key>k</key><true/></dict></plist>)", false},
      {"plist without dict first", R"(<plist version="1.0"><array/><dict><key>k</key><true/></dict></plist>)",
       false},
      {"plist with no element", R"(<plist version="1.0"> </plist>)", false},
      {"malformed: unclosed", R"(<xmldict><key>k</key><true/>)", false},
      {"malformed: mismatched", R"(<xmldict><key>k</key></string></xmldict>)", false},
      {"not XML", "Preferences", false},
      {"empty text", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Dictionary dictionary;
    // The seeded entry shows two things. An accepted document adds to the dictionary without
    // clearing it. A refused one, even a malformed one whose key precedes the error, leaves only
    // the seeded entry.
    dictionary.SetValue("before", Variant(1));
    EXPECT_EQ(XMLDictionary::LoadXML(dictionary, c.text), c.accepted);
    if (c.accepted) {
      ExpectEntries(dictionary, {{"before", Variant(1)}, {"k", Variant(true)}});
    } else {
      ExpectEntries(dictionary, {{"before", Variant(1)}});
    }
  }
}

TEST(XMLDictionaryRead, NestedDictionaryMergesIntoTheOneAlreadyThere) {
  const auto existing = std::make_shared<Dictionary>();
  existing->SetValue("x", Variant(1));
  existing->SetValue("y", Variant(2));
  Dictionary dictionary;
  dictionary.SetValue("d", Variant(existing));
  dictionary.SetValue("t", Variant("text"));

  // Key "D" matches the existing "d", so its dict merges into that dictionary: x stays and y
  // becomes Int64 3. Key "t" held text, so it is replaced by a new dictionary.
  ASSERT_TRUE(
      XMLDictionary::LoadXML(dictionary, InXmlDict("<key>D</key><dict><key>y</key><integer>3</integer></dict>"
                                                   "<key>t</key><dict><key>z</key><true/></dict>")));
  // Pointer equality shows that the existing dictionary object was kept and filled, not swapped
  // for a new one.
  EXPECT_EQ(dictionary.Value("d").dictionary(), existing);
  ExpectEntries(*existing, {{"x", Variant(1)}, {"y", Variant(std::int64_t{3})}});
  const auto replaced = dictionary.Value("t").dictionary();
  ASSERT_NE(replaced, nullptr);
  ExpectEntries(*replaced, {{"z", Variant(true)}});
}

// For example, with levels equal to 2 the body is
// "<key>k</key><dict><key>k</key><dict></dict></dict>", which nests two dictionaries under key k.
std::string NestedDictionaries(int levels) {
  std::string body;
  for (int i = 0; i < levels; ++i) body += "<key>k</key><dict>";
  for (int i = 0; i < levels; ++i) body += "</dict>";
  return InXmlDict(body);
}

TEST(XMLDictionaryRead, NestingBeyondTheLimitIsRefusedUnread) {
  Dictionary dictionary;
  ASSERT_TRUE(XMLDictionary::LoadXML(dictionary, NestedDictionaries(XMLDictionary::kMaxDepth)));
  Variant level = dictionary.Value("k");
  // Depth starts at 1 for the dictionary under the outer "k" and grows by one for each further
  // level found.
  int depth = 1;
  while (level.dictionary() && level.dictionary()->HasKey("k")) {
    level = level.dictionary()->Value("k");
    ++depth;
  }
  EXPECT_EQ(depth, XMLDictionary::kMaxDepth);

  // One level past kMaxDepth is refused with nothing added, so the whole document is rejected
  // rather than cut off at the limit. The same holds for 100000 levels.
  for (const int levels : {XMLDictionary::kMaxDepth + 1, 100'000}) {
    SCOPED_TRACE(levels);
    Dictionary untouched;
    EXPECT_FALSE(XMLDictionary::LoadXML(untouched, NestedDictionaries(levels)));
    EXPECT_EQ(untouched.Count(), 0u);
  }
  // Deep markup inside a string is refused the same way, before it is printed.
  std::string deepString = "<key>s</key><string>";
  for (int i = 0; i < 100'000; ++i) deepString += "<b>";
  for (int i = 0; i < 100'000; ++i) deepString += "</b>";
  Dictionary untouched;
  EXPECT_FALSE(XMLDictionary::LoadXML(untouched, InXmlDict(deepString + "</string>")));
}

TEST(XMLDictionaryRead, FileThatCannotBeReadLeavesTheDictionaryAlone) {
  // A missing file and a path that names a folder must both fail, and neither may change the
  // dictionary.
  testing::TemporaryFolder folder;
  Dictionary dictionary;
  dictionary.SetValue("before", Variant(1));
  EXPECT_FALSE(XMLDictionary::LoadXML(dictionary, FolderItem(folder.path() / "missing.xml")));
  EXPECT_FALSE(XMLDictionary::LoadXML(dictionary, FolderItem(folder.path())));
  ExpectEntries(dictionary, {{"before", Variant(1)}});

  const auto file = folder.path() / "Preferences.xml";
  testing::WriteBytes(file, InXmlDict("<key>k</key><string>v</string>"));
  // A readable file loads and merges in the same way text does, keeping the earlier entry.
  EXPECT_TRUE(XMLDictionary::LoadXML(dictionary, FolderItem(file)));
  ExpectEntries(dictionary, {{"before", Variant(1)}, {"k", Variant("v")}});
}

TEST(XMLDictionaryRead, EncodingIsLeftToTheParser) {
  // "é" as UTF-16 little-endian with a byte-order mark.
  const std::u16string text = u"\uFEFF<xmldict><key>k</key><string>\u00E9</string></xmldict>";
  Dictionary dictionary;
  // The UTF-16 code units are passed as raw bytes, two per unit, so the parser has to detect the
  // encoding from the byte-order mark.
  ASSERT_TRUE(XMLDictionary::LoadXML(
      dictionary, std::string_view(reinterpret_cast<const char*>(text.data()), text.size() * 2)));
  // The read text is the UTF-8 form of the same character, so strings are stored as UTF-8 whatever
  // the input encoding.
  EXPECT_EQ(dictionary.Value("k"), Variant("\xC3\xA9"));
}

}  // namespace
}  // namespace orvanta
