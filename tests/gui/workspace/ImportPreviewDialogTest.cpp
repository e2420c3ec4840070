#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "gui/workspace/ImportPreviewDialog.h"

namespace orvanta {
namespace {

// A catalogue as surveys export it: a heading, quoted names that hold
// commas and quotes, RA and Dec in the third and fourth columns, a typographic
// minus sign, an RA out of range and a line short of a field.
const std::vector<std::string> kCatalogue{
    "name,id,RAJ2000,DEJ2000,Vmag",
    "\"Alpha, Cen\",1,14 39 36.5,\u221260 50 02,-0.01",
    "\"Say \"\"hi\"\"\",2,18 36 56.3,+38 47 01,0.03",
    "Broken,3,25 00 00,+38 47 01,1.0",
    "Short,4,12 00 00",
};

const RADecFormat kIn;  // the readers take any of the usual layouts
const RADecFormat kOut{std::string_view("HH:MM:SS\t+DD:MM:SS\tN\t1\t0")};

constexpr int kRA = ImportPreviewDialog::kRAReadingColumn;
constexpr int kDec = ImportPreviewDialog::kDecReadingColumn;
int field(std::size_t column) { return ImportPreviewDialog::tableColumn(column); }

class ImportPreviewDialogTest : public ::testing::Test {
protected:
  ImportPreviewDialog dialog{ListPreview(kCatalogue, ListLayout::Comma), kIn, kOut};

  QTableWidgetItem& item(int row, int column) {
    QTableWidgetItem* found = dialog.table->item(row, column);
    EXPECT_NE(found, nullptr) << row << ", " << column;
    static QTableWidgetItem none;
    return found ? *found : none;
  }
  QString header(int column) { return dialog.table->horizontalHeaderItem(column)->text(); }
  bool red(int row, int column) {
    return item(row, column).foreground().color() == ImportPreviewDialog::messageColour();
  }
  QPushButton& ok() { return *dialog.buttons->button(QDialogButtonBox::Ok); }
};

TEST_F(ImportPreviewDialogTest, ProposesTheHeadingsColumnsAndShowsEveryLine) {
  EXPECT_EQ(dialog.findChild<QComboBox*>("raColumn"), dialog.raColumn);
  EXPECT_EQ(dialog.findChild<QComboBox*>("decColumn"), dialog.decColumn);
  EXPECT_EQ(dialog.findChild<QComboBox*>("labelColumn"), dialog.labelColumn);
  EXPECT_EQ(dialog.findChild<QCheckBox*>("firstLineIsHeading"), dialog.headingBox);
  EXPECT_EQ(dialog.findChild<QTableWidget*>("previewTable"), dialog.table);

  EXPECT_EQ(dialog.choice(), (ImportChoice{{2, 3, std::nullopt}, true}));
  EXPECT_EQ(dialog.raColumn->currentText(), "3: RAJ2000");
  EXPECT_EQ(dialog.labelColumn->currentText(), "None");
  EXPECT_EQ(dialog.labelColumn->count(), 6);
  EXPECT_TRUE(ok().isEnabled());

  ASSERT_EQ(dialog.table->rowCount(), 5);
  ASSERT_EQ(dialog.table->columnCount(), 7);
  EXPECT_EQ(field(0), 2);
  EXPECT_EQ(item(1, field(0)).text(), "Alpha, Cen");
  EXPECT_EQ(item(2, field(0)).text(), "Say \"hi\"");
  EXPECT_EQ(item(4, field(3)).text(), "");
  EXPECT_TRUE(item(0, field(0)).font().italic());
  EXPECT_FALSE(item(1, field(0)).font().italic());
  EXPECT_EQ(header(field(0)), "1: name");
  EXPECT_EQ(header(field(2)), "3: RAJ2000 (RA)");
  EXPECT_EQ(header(field(3)), "4: DEJ2000 (Dec)");
  EXPECT_EQ(header(kRA), "RA reads as");
  EXPECT_EQ(header(kDec), "Dec reads as");
}

// Each line's RA and Dec as the import would read them: the value as the
// output format writes it, or the reader's message in red.
TEST_F(ImportPreviewDialogTest, ReadingsShowValuesOrMessagesInRed) {
  struct Case {
    int row;
    const char* ra;
    bool raMessage;
    const char* dec;
    bool decMessage;
  };
  const Case cases[] = {
      {0, "", false, "", false},  // the heading is not read
      {1, "14:39:36.5", false, "-60:50:02", false},
      {2, "18:36:56.3", false, "+38:47:01", false},
      {3, "Hours must be non-negative and less than 24", true, "+38:47:01", false},
      {4, "12:00:00.0", false, "No such field", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(item(c.row, kRA).text(), c.ra);
    EXPECT_EQ(red(c.row, kRA), c.raMessage);
    EXPECT_EQ(item(c.row, kDec).text(), c.dec);
    EXPECT_EQ(red(c.row, kDec), c.decMessage);
  }
}

TEST_F(ImportPreviewDialogTest, ReadingsFollowTheChoice) {
  dialog.headingBox->setChecked(false);
  EXPECT_TRUE(red(0, kRA));
  EXPECT_TRUE(item(0, kRA).text().contains("RAJ2000")) << item(0, kRA).text().toStdString();
  EXPECT_FALSE(item(0, field(0)).font().italic());
  EXPECT_EQ(header(field(0)), "1");
  EXPECT_EQ(dialog.raColumn->currentText(), "3");
  EXPECT_FALSE(dialog.choice().headingLine);

  dialog.raColumn->setCurrentIndex(1);  // the ids are no hours
  EXPECT_EQ(header(field(1)), "2 (RA)");
  EXPECT_EQ(header(field(2)), "3");
  EXPECT_EQ(item(1, kRA).text(), "01:00:00.0");
  dialog.raColumn->setCurrentIndex(0);
  EXPECT_TRUE(red(1, kRA));
  EXPECT_TRUE(item(1, kRA).text().contains("Alpha")) << item(1, kRA).text().toStdString();

  dialog.decColumn->setCurrentIndex(2);
  EXPECT_EQ(item(1, kDec).text(), "+14:39:37");  // 36.5 arcseconds, written to whole ones
  EXPECT_EQ(dialog.choice(), (ImportChoice{{0, 2, std::nullopt}, false}));
}

TEST_F(ImportPreviewDialogTest, ALabelColumnIsCarriedInTheChoice) {
  dialog.labelColumn->setCurrentIndex(1);
  EXPECT_EQ(dialog.choice().columns.labelColumn, std::optional<std::size_t>(0));
  EXPECT_EQ(header(field(0)), "1: name (Label)");
  dialog.labelColumn->setCurrentIndex(0);
  EXPECT_EQ(dialog.choice().columns.labelColumn, std::nullopt);
  EXPECT_EQ(header(field(0)), "1: name");
}

TEST_F(ImportPreviewDialogTest, OkOnlyWhileRAAndDecAreDifferentColumns) {
  dialog.decColumn->setCurrentIndex(2);
  EXPECT_FALSE(ok().isEnabled());
  dialog.decColumn->setCurrentIndex(3);
  EXPECT_TRUE(ok().isEnabled());
}

TEST_F(ImportPreviewDialogTest, OkAcceptsAndCancelRejects) {
  struct Case {
    QDialogButtonBox::StandardButton button;
    int result;
  };
  for (const Case& c :
       {Case{QDialogButtonBox::Ok, QDialog::Accepted}, Case{QDialogButtonBox::Cancel, QDialog::Rejected}}) {
    ImportPreviewDialog shown(ListPreview(kCatalogue, ListLayout::Comma), kIn, kOut);
    shown.open();
    shown.buttons->button(c.button)->click();
    EXPECT_FALSE(shown.isVisible());
    EXPECT_EQ(shown.result(), c.result);
  }
}

// A file whose lines have fewer than two fields leaves nothing to import
// but a Cancel.
TEST(ImportPreviewDialog, OneColumnOffersNoOk) {
  const std::vector<std::string> lines{"nothing", "at all"};
  ImportPreviewDialog dialog(ListPreview(lines, ListLayout::Tab), kIn, kOut);
  EXPECT_EQ(dialog.raColumn->count(), 1);
  EXPECT_FALSE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
  EXPECT_EQ(dialog.table->columnCount(), 3);
}

}  // namespace
}  // namespace orvanta
