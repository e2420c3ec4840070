/*
 * Round-trip tests for the settings formats. A value is stored under one key and written either by
 * ExportXMLString in the xmldict format or by the tests' tree writer as a property list. LoadXML
 * then reads it back. Each case states what each format returns, and SameContent compares those
 * results, so a change of kind counts as a failure.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "SettingsTestSupport.h"
#include "core/settings/XMLDictionary.h"
#include "support/SettingsText.h"
#include "support/XMLDictionaryTree.h"

namespace orvanta {
namespace {

// written is the stored value, while throughXmlDict and throughPlist are what each format must
// return for it.
struct RoundTrip {
  const char* label;
  Variant written;
  Variant throughXmlDict;
  Variant throughPlist;
};

Variant DictionaryOf(std::vector<std::pair<std::string, Variant>> entries) {
  auto dictionary = std::make_shared<Dictionary>();
  for (auto& [key, value] : entries) dictionary->SetValue(key, value);
  return Variant(dictionary);
}

Variant CollectionOf(std::vector<Variant> items) {
  auto collection = std::make_shared<Collection>();
  for (auto& item : items) collection->Add(item);
  return Variant(collection);
}

// EXPECT is used here rather than ASSERT, so Value("k") is still called after a failed load or a
// wrong count, and the caller's comparison then reports the mismatch.
Variant ReadBack(const Variant& value, bool plist) {
  Dictionary written;
  written.SetValue("k", value);
  Dictionary read;
  // Property lists are written by the tests' tree writer alone.
  const std::string text =
      plist ? testing::ExportXMLTreeText(written, true) : testing::ExportXMLString(written);
  EXPECT_TRUE(XMLDictionary::LoadXML(read, text));
  EXPECT_EQ(read.Count(), 1u);
  return read.Value("k");
}

TEST(XMLDictionaryRoundTrip, EveryKindComesBackAsTheFormatKeepsIt) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  const Variant no = Variant(false);
  MemoryBlock bytes;
  // The block holds 256 bytes from 255 down to 0, so every byte value passes through Base64 once.
  for (int i = 0; i < 256; ++i) bytes.bytes.push_back(static_cast<std::uint8_t>(255 - i));
  const Variant block(bytes);
  const Variant nested = DictionaryOf({{"inner", Variant("x")}, {"n", Variant(std::int64_t{2})}});
  const Variant list = CollectionOf({Variant("a"), Variant(std::int64_t{1}), nested, CollectionOf({})});
  // The text holds a tab, CR LF, all five markup characters and UTF-8 sequences of two, three and
  // four bytes, ending in a blank.
  const Variant text = Variant("tab\tCR LF\r\n & <b> \"q\" 'a' \xC2\xB0\xE2\x82\xAC\xF0\x9F\x98\x80 ");

  // A plist keeps no nil, colour, file or other object, and each of these comes back as false. The
  // xmldict format reads an other object back as nil. Int32 and single come back widened to Int64
  // and double.
  const RoundTrip cases[] = {
      {"nil", Variant(), Variant(), no},
      {"Int32 comes back as Int64", Variant(-42), Variant(std::int64_t{-42}), Variant(std::int64_t{-42})},
      {"largest Int64", Variant(kMax), Variant(kMax), Variant(kMax)},
      {"smallest Int64", Variant(kMin), Variant(kMin), Variant(kMin)},
      {"single comes back as double", Variant(0.5f), Variant(0.5), Variant(0.5)},
      {"double", Variant(-2.0), Variant(-2.0), Variant(-2.0)},
      {"binary 0.1", Variant(0.1), Variant(0.1), Variant(0.1)},
      {"huge double", Variant(1e300), Variant(1e300), Variant(1e300)},
      {"infinity", Variant(std::numeric_limits<double>::infinity()),
       Variant(std::numeric_limits<double>::infinity()), Variant(std::numeric_limits<double>::infinity())},
      {"date", Variant(CalendarDateTime{1999, 12, 31, 23, 59, 59}),
       Variant(CalendarDateTime{1999, 12, 31, 23, 59, 59}),
       Variant(CalendarDateTime{1999, 12, 31, 23, 59, 59})},
      {"text with blanks, markup characters, CR LF and UTF-8", text, text, text},
      {"empty text", Variant(""), Variant(""), Variant("")},
      {"true", Variant(true), Variant(true), Variant(true)},
      {"false", Variant(false), Variant(false), no},
      {"colour", Variant(Colour::FromRGB(1, 2, 3, 4)), Variant(Colour::FromRGB(1, 2, 3, 4)), no},
      {"dictionary", nested, nested, nested},
      {"collection with nested containers", list, list, list},
      {"byte block", block, block, block},
      {"file reference", Variant(FolderItem("/home/u/Orvanta list.txt")),
       Variant(FolderItem("/home/u/Orvanta list.txt")), no},
      {"other object", Variant(OtherObject{std::make_shared<int>(1)}), Variant(), no},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_TRUE(testing::SameContent(ReadBack(c.written, false), c.throughXmlDict)) << "xmldict";
    EXPECT_TRUE(testing::SameContent(ReadBack(c.written, true), c.throughPlist)) << "plist";
  }
}

TEST(XMLDictionaryRoundTrip, OneThirdComesBackAtFifteenDecimals) {
  for (const bool plist : {false, true}) {
    // Each format is tried in turn, and real() must hold a value for the check to go on.
    const auto real = ReadBack(Variant(1.0 / 3.0), plist).real();
    ASSERT_TRUE(real);
    // Written with 15 fraction digits: within half a unit of the fifteenth.
    EXPECT_NEAR(*real, 1.0 / 3.0, 0.5e-15);
  }
}

TEST(XMLDictionaryRoundTrip, KeysComeBackAsWrittenInOrder) {
  Dictionary written;
  // The keys include markup characters, an empty key, blanks, a dot and UTF-8. Comparing by index
  // also shows that order is kept.
  for (const char* key : {"zeta", "a<b>&c", "", " spaced ", "MWin.Left", "\xC3\xA9t\xC3\xA9"}) {
    written.SetValue(key, Variant(key));
  }
  Dictionary read;
  ASSERT_TRUE(XMLDictionary::LoadXML(read, testing::ExportXMLString(written)));
  ASSERT_EQ(read.Count(), written.Count());
  for (std::size_t i = 0; i < written.Count(); ++i) {
    EXPECT_EQ(read.Key(i), written.Key(i));
    EXPECT_EQ(read.ValueAt(i), written.ValueAt(i));
  }
}

TEST(XMLDictionaryRoundTrip, SavedFileLoadsBack) {
  testing::TemporaryFolder folder;
  const FolderItem file(folder.path() / "Preferences.xml");
  Dictionary written;
  written.SetValue("nContents", Variant(std::int64_t{2}));
  written.SetValue("Contents.RA.0", Variant("12 30 00.0"));
  written.SetValue("nested", DictionaryOf({{"x", Variant(true)}}));
  ASSERT_TRUE(XMLDictionary::SaveXML(written, file));
  // The saved file must be byte for byte what ExportXMLString produces for the same dictionary.
  EXPECT_EQ(testing::ReadBytes(file.path), testing::ExportXMLString(written));
  Dictionary read;
  ASSERT_TRUE(XMLDictionary::LoadXML(read, file));
  // Both dictionaries are copied into shared pointers only so that SameContent can compare them,
  // nested entry included.
  EXPECT_TRUE(testing::SameContent(Variant(std::make_shared<Dictionary>(read)),
                                   Variant(std::make_shared<Dictionary>(written))));
}

}  // namespace
}  // namespace orvanta
