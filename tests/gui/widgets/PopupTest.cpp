/*
 * Tests how Popup turns a text into a choice and back: setValue chooses the first row whose text
 * equals the given text ignoring case, or clears the choice to index -1 when no row matches, and
 * Value reads back the chosen row's own text, empty when nothing is chosen. The fixture makes a
 * new Popup for each test, and Fill adds the rows before setting the starting index.
 */
#include "gui/widgets/Popup.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>
#include <memory>

namespace orvanta {
namespace {

class PopupTest : public ::testing::Test {
protected:
  void SetUp() override { popup = std::make_unique<Popup>(); }

  // An index of -1 leaves nothing chosen, which several cases use as their starting state.
  void Fill(const QStringList& rows, int chosen) {
    popup->addItems(rows);
    popup->setCurrentIndex(chosen);
  }

  std::unique_ptr<Popup> popup;
};

const QStringList kLayouts{"Tab-separated", "Comma-separated", "Space-separated"};

struct ValueCase {
  const char* label;
  QStringList rows;
  int chosenBefore;
  QString written;
  int expectedIndex;
  QString expectedValue;
};

TEST_F(PopupTest, ValueChoosesTheFirstRowEqualIgnoringCase) {
  const ValueCase cases[] = {
      {"exact text", kLayouts, -1, "Comma-separated", 1, "Comma-separated"},
      {"capitals read back as the row's own text", kLayouts, 0, "COMMA-SEPARATED", 1, "Comma-separated"},
      {"unknown text clears an earlier choice", kLayouts, 2, "Semicolon-separated", -1, ""},
      {"trailing blank matches no row", kLayouts, 1, "Comma-separated ", -1, ""},
      {"empty text with no empty row", kLayouts, 1, "", -1, ""},
      {"empty text chooses the first empty row", {"a", "", "b", ""}, 0, "", 1, ""},
      {"duplicate rows: lowest index wins", {"x", "Dup", "dup", "DUP"}, 3, "dUp", 1, "Dup"},
      {"no rows", {}, -1, "anything", -1, ""},
      {"degree sign compared as is", {"DDD°MM'", "DDD MM"}, -1, "ddd°mm'", 0, "DDD°MM'"},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case gets a new Popup so the rows and choice of the previous case cannot carry over.
    popup = std::make_unique<Popup>();
    Fill(c.rows, c.chosenBefore);
    popup->setValue(c.written);
    EXPECT_EQ(popup->currentIndex(), c.expectedIndex);
    EXPECT_EQ(popup->Value(), c.expectedValue);
  }
}

TEST_F(PopupTest, ValueReadsEmptyAfterAllRowsAreRemoved) {
  Fill(kLayouts, 1);
  popup->clear();
  EXPECT_EQ(popup->Value(), "");
  popup->setValue("Tab-separated");
  EXPECT_EQ(popup->currentIndex(), -1);
}

TEST_F(PopupTest, SettingValueRaisesTheChangeEventOnlyWhenTheIndexChanges) {
  Fill(kLayouts, 0);
  // The spy is attached after Fill, so the index set while filling is not counted.
  QSignalSpy changes(popup.get(), &QComboBox::currentIndexChanged);
  popup->setValue("Space-separated");
  // This matches the row already chosen, so no second signal is raised and the count stays at one.
  popup->setValue("space-SEPARATED");
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes.at(0).at(0).toInt(), 2);
  popup->setValue("nothing");
  ASSERT_EQ(changes.count(), 2);
  // A text that matches no row still raises the signal, carrying -1.
  EXPECT_EQ(changes.at(1).at(0).toInt(), -1);
}

}  // namespace
}  // namespace orvanta
