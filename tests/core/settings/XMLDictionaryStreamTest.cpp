// The file text is written as a stream; the document tree of the tests'
// support stays the model of what it must be. Each dictionary here is
// written both ways, and the bytes must agree.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/settings/Collection.h"
#include "core/settings/XMLDictionary.h"
#include "support/SettingsText.h"
#include "support/XMLDictionaryTree.h"

namespace orvanta {
namespace {

using testing::ExportXMLTreeText;

// Collects the 255 byte values 1 to 255 in order, so a key or value built from it holds every
// control character and every byte above 127, but no NUL.
std::string EveryByte() {
  std::string text;
  for (int c = 1; c < 256; ++c) text += static_cast<char>(c);
  return text;
}

// One dictionary to write both ways: the label names the case in a failure through SCOPED_TRACE,
// and fill sets the entries on a fresh, empty dictionary.
struct Case {
  const char* label;
  std::function<void(Dictionary&)> fill;
};

const Case kCases[] = {
    {"empty", [](Dictionary&) {}},
    {"every byte but NUL in a key and a value",
     [](Dictionary& d) { d.SetValue(EveryByte(), Variant(EveryByte())); }},
    {"text cut at a NUL", [](Dictionary& d) { d.SetValue("k", Variant(std::string("a<b\0c&d", 7))); }},
    {"escapes side by side", [](Dictionary& d) { d.SetValue("&<>", Variant("]]>&amp;<!-- x -->\"'")); }},
    {"empty texts", [](Dictionary& d) { d.SetValue("", Variant("")); }},
    {"numbers, flags, dates, colours, nil",
     [](Dictionary& d) {
       d.SetValue("i32", Variant(-7));
       d.SetValue("i64", Variant(std::int64_t{1} << 40));
       d.SetValue("real", Variant(0.1));
       d.SetValue("single", Variant(2.5f));
       d.SetValue("yes", Variant(true));
       d.SetValue("no", Variant(false));
       // The colour is given as a raw packed value; the write test builds its colours with
       // Colour::FromRGB instead.
       d.SetValue("colour", Variant(Colour{0x00FF8000}));
       d.SetValue("nil", Variant());
       // An object kind with no element of its own, which the write test shows coming out as
       // <null/> in xmldict.
       d.SetValue("other", Variant(OtherObject{std::make_shared<int>(1)}));
     }},
    {"bytes of every length around a line",
     [](Dictionary& d) {
       // The write test puts 45 bytes on each Base64 line, so these lengths sit on each side of
       // one and two full lines, while 0 to 3 cover the empty block and each padding length.
       for (std::size_t length : {0, 1, 2, 3, 44, 45, 46, 90, 1000}) {
         MemoryBlock block;
         // The cast wraps the product into a byte, so the values keep changing along the block;
         // for example, i = 7 gives 259, stored as 3.
         for (std::size_t i = 0; i < length; ++i) block.bytes.push_back(static_cast<std::uint8_t>(i * 37));
         d.SetValue("data" + std::to_string(length), Variant(std::move(block)));
       }
     }},
    {"file reference", [](Dictionary& d) { d.SetValue("file", Variant(FolderItem("/tmp/a & b.txt"))); }},
    {"nested and repeated storages",
     [](Dictionary& d) {
       // The same inner dictionary is reached three times, through "inner", through "again" and as
       // the first item of "items", so the repeated writing of one shared storage is compared as
       // well.
       auto inner = std::make_shared<Dictionary>();
       inner->SetValue("x", Variant("1"));
       auto items = std::make_shared<Collection>();
       items->Add(Variant(inner));
       items->Add(Variant("item"));
       items->Add(Variant(std::make_shared<Collection>()));
       d.SetValue("inner", Variant(inner));
       d.SetValue("again", Variant(inner));
       d.SetValue("items", Variant(items));
       d.SetValue("empty", Variant(std::make_shared<Dictionary>()));
     }},
    {"more text than one block",
     [](Dictionary& d) {
       // 3000 entries make the text long enough that the stream must hand it on in more than one
       // block.
       for (int i = 0; i < 3000; ++i) d.SetValue("Contents.RA." + std::to_string(i), Variant("12 30 00.0"));
     }},
};

TEST(XMLDictionaryStream, WritesTheBytesOfTheTree) {
  // Each case starts from an empty dictionary, and the trace is set only after fill, so a failure
  // names the case being compared.
  for (const auto& [label, fill] : kCases) {
    Dictionary dictionary;
    fill(dictionary);
    SCOPED_TRACE(label);
    // The false argument asks the tree for the xmldict form, not the plist form, so both sides
    // must match byte for byte.
    EXPECT_EQ(testing::ExportXMLString(dictionary), ExportXMLTreeText(dictionary, false));
  }
}

TEST(XMLDictionaryStream, HandsOnTheTextInPiecesAndStopsAtAFailedSink) {
  Dictionary dictionary;
  for (int i = 0; i < 3000; ++i) dictionary.SetValue("key" + std::to_string(i), Variant("value"));
  std::string joined;
  int pieces = 0;
  EXPECT_TRUE(XMLDictionary::WriteXML(dictionary, [&](std::string_view piece) {
    joined.append(piece);
    ++pieces;
    return true;
  }));
  // More than one piece shows that the text was split, and the joined pieces must still equal the
  // tree's text.
  EXPECT_GT(pieces, 1);
  EXPECT_EQ(joined, ExportXMLTreeText(dictionary, false));

  int calls = 0;
  // The sink fails on its very first piece, because ++calls > 1 is false when calls becomes 1, and
  // WriteXML must then report false.
  EXPECT_FALSE(XMLDictionary::WriteXML(dictionary, [&](std::string_view) { return ++calls > 1; }));
}

}  // namespace
}  // namespace orvanta
