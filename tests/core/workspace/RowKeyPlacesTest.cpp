/*
 * Takes a list's row keys out of the settings, then writes them back from the table at their
 * remembered places. The file text and changed flag must equal those from storing the row texts
 * directly. A key spelled in another letter case makes the take-out refuse.
 */
#include "core/workspace/RowKeyPlaces.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/settings/XMLDictionary.h"
#include "core/workspace/WorkspaceState.h"
#include "support/SettingsFolderTest.h"

namespace orvanta {
namespace {

using Entries = std::vector<std::pair<std::string, Variant>>;

// Row texts are "ra"/"dec" plus tag and index: tag "A", row 1 gives "raA1" and "decA1". Any other
// tag changes every stored text.
ResultTable Table(int rows, const std::string& tag) {
  ResultTable table;
  for (int row = 0; row < rows; ++row) {
    const std::string index = std::to_string(row);
    table.append("ra" + tag + index, "dec" + tag + index, "out", "out");
  }
  return table;
}

// The file text with the rows' keys taken out and written from the table
// is the one the dictionary gives with the texts stored in it, and the
// store counts as changed in the same cases.
class RowKeyPlacesTest : public testing::SettingsFolderTest {
protected:
  // Each entry is set, then Close must succeed, so the next open() starts from exactly these keys.
  void saveStart(const Entries& entries) {
    auto prefs = open();
    for (const auto& [key, value] : entries) prefs->SetValue(key, value);
    ASSERT_TRUE(prefs->Close());
  }

  // Gathers every piece WriteXML emits into one string; passing the places lets the writer add the
  // entries they stream.
  static std::string Written(const Preferences& prefs, const StreamedEntries* streamed) {
    std::string text;
    XMLDictionary::WriteXML(
        prefs.values(),
        [&text](std::string_view piece) {
          text.append(piece);
          return true;
        },
        streamed);
    return text;
  }

  void expectAsInTheDictionary(const ResultTable& table) {
    auto stored = open();
    WorkspaceState state;
    state.listRows = &table;
    state.Write(*stored);
    // A key added after the rows comes after those added with them.
    stored->SetValue("later", std::string("x"));

    auto streamed = open();
    const auto places = RowKeyPlaces::TakeOut(*streamed, table);
    ASSERT_NE(places, nullptr);
    // The take-out alone must leave changed() false, so the flag compared below reflects only what
    // Write does.
    EXPECT_FALSE(streamed->changed());
    state.rowKeyPlaces = places.get();
    state.Write(*streamed);
    streamed->SetValue("later", std::string("x"));

    EXPECT_EQ(Written(*streamed, places.get()), Written(*stored, nullptr));
    EXPECT_EQ(streamed->changed(), stored->changed());
  }
};

const Variant kText(std::string("t"));

TEST_F(RowKeyPlacesTest, TheFileIsAsWithTheRowsInTheSettings) {
  // A stored count below the rows, a foreign key between them, the non-row key "Contents.RA.05"
  // and a Dec without its RA test places across gaps and strays.
  const Entries grown = {{"nContents", std::int64_t{2}},
                         {"Contents.RA.0", std::string("raA0")},
                         {"Contents.Dec.0", std::string("decA0")},
                         {"Contents.RA.1", std::string("raA1")},
                         {"Contents.Dec.1", std::string("decA1")},
                         {"other", kText},
                         {"Contents.RA.2", std::string("raA2")},
                         {"Contents.Dec.2", std::string("decA2")},
                         {"Contents.RA.05", kText},
                         {"Contents.Dec.4", std::string("decA4")},
                         {"last", kText}};
  // Dec keys come before RA keys, and one Dec is stored as a number rather than text.
  const Entries decFirst = {{"Contents.Dec.1", std::string("decA1")},
                            {"Contents.RA.0", std::string("raA0")},
                            {"Contents.Dec.0", std::int64_t{3}},
                            {"other", kText}};
  struct Case {
    const char* name;
    const Entries& start;
    int rows;
    const char* tag;
  };
  const Entries none;
  for (const Case& c :
       {Case{"same texts", grown, 3, "A"}, Case{"other texts", grown, 3, "B"}, Case{"grown", grown, 7, "A"},
        Case{"shrunk", grown, 1, "A"}, Case{"emptied", grown, 0, "A"}, Case{"out of order", decFirst, 2, "A"},
        Case{"first rows", none, 2, "A"}}) {
    SCOPED_TRACE(c.name);
    // The file is removed so each case starts from its own entries alone.
    std::filesystem::remove(folder / "Orvanta" / "Preferences.xml");
    saveStart(c.start);
    expectAsInTheDictionary(Table(c.rows, c.tag));
  }
}

TEST_F(RowKeyPlacesTest, KeysInAnotherLetterCaseStayInTheSettings) {
  saveStart({{"contents.RA.0", std::string("raA0")}, {"Contents.Dec.0", std::string("decA0")}});
  auto prefs = open();
  const ResultTable table = Table(1, "A");
  // With a lower-case "contents" key nothing is taken out: nullptr comes back and both keys stay.
  EXPECT_EQ(RowKeyPlaces::TakeOut(*prefs, table), nullptr);
  EXPECT_EQ(prefs->KeyCount(), 2u);
}

}  // namespace
}  // namespace orvanta
