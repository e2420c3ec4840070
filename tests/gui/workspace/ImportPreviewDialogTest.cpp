#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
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

const RADecFormat kIn;  // the window's input format: "HH MM SS", "+DD MM SS"

constexpr int kRA = ImportPreviewDialog::kRAReadingColumn;
constexpr int kDec = ImportPreviewDialog::kDecReadingColumn;
int field(std::size_t column) { return ImportPreviewDialog::tableColumn(column); }

class ImportPreviewDialogTest : public ::testing::Test {
protected:
  ImportPreviewDialog dialog{ProposeImport(kCatalogue, ListLayout::Comma, kIn), kIn};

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

  EXPECT_EQ(dialog.choice().columns, (ListColumns{2, 3, std::nullopt}));
  EXPECT_TRUE(dialog.choice().headingLine);
  EXPECT_EQ(dialog.choice().layout, ListLayout::Comma);
  EXPECT_EQ(dialog.choice().format->raFormat, "HH MM SS");
  EXPECT_EQ(dialog.listLayout->currentText(), "Comma-separated");
  EXPECT_EQ(dialog.raLayout->currentText(), "HH MM SS");
  EXPECT_EQ(dialog.decLayout->currentText(), "+DD MM SS");
  EXPECT_TRUE(dialog.foundLabel->text().startsWith("Found: the fields are comma-separated"))
      << dialog.foundLabel->text().toStdString();
  EXPECT_TRUE(dialog.questionLabel->isHidden());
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

// Each line's RA and Dec as the import would read them: the value in the
// input layout with every digit read, or the reader's message in red.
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
      {1, "14 39 36.5", false, "-60 50 02", false},
      {2, "18 36 56.3", false, "+38 47 01", false},
      {3, "Hours must be non-negative and less than 24", true, "+38 47 01", false},
      {4, "fewer than 4 fields", true, "No such field", true},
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
  EXPECT_EQ(item(1, kRA).text(), "01 00 00");
  dialog.raColumn->setCurrentIndex(0);
  EXPECT_TRUE(red(1, kRA));
  EXPECT_TRUE(item(1, kRA).text().contains("Alpha")) << item(1, kRA).text().toStdString();

  dialog.decColumn->setCurrentIndex(2);
  EXPECT_EQ(item(1, kDec).text(), "+14 39 36.5");
  EXPECT_EQ(dialog.choice().columns, (ListColumns{0, 2, std::nullopt}));
  EXPECT_FALSE(dialog.choice().headingLine);
}

TEST_F(ImportPreviewDialogTest, ALabelColumnIsCarriedInTheChoice) {
  dialog.labelColumn->setCurrentIndex(1);
  EXPECT_EQ(dialog.choice().columns.labelColumn, std::optional<std::size_t>(0));
  EXPECT_EQ(header(field(0)), "1: name (Label)");
  dialog.labelColumn->setCurrentIndex(0);
  EXPECT_EQ(dialog.choice().columns.labelColumn, std::nullopt);
  EXPECT_EQ(header(field(0)), "1: name");
}

// The motion columns a heading names are proposed, none where it names none;
// a motion column that is RA or Dec offers no OK.
TEST(ImportPreviewDialog, MotionColumnsAreProposedAndCarriedInTheChoice) {
  ImportPreviewDialog plain(ProposeImport(kCatalogue, ListLayout::Comma, kIn), kIn);
  EXPECT_FALSE(plain.choice().motion.any());
  const std::vector<std::string> lines{"ra,dec,pmRA,pmDE,Plx,RV",
                                       "14 39 36.5,-60 50 02,-3679.25,473.67,747.1,-21.4"};
  ImportPreviewDialog dialog(ProposeImport(lines, ListLayout::Comma, kIn), kIn);
  EXPECT_EQ(dialog.choice().motion, (MotionColumns{2, 3, 4, 5}));
  EXPECT_EQ(dialog.table->horizontalHeaderItem(field(4))->text(), "5: Plx (Parallax)");
  dialog.rvColumn->setCurrentIndex(0);
  EXPECT_EQ(dialog.choice().motion.radialVelocity, std::nullopt);
  QPushButton& ok = *dialog.buttons->button(QDialogButtonBox::Ok);
  EXPECT_TRUE(ok.isEnabled());
  dialog.parallaxColumn->setCurrentIndex(2);  // the Dec column
  EXPECT_FALSE(ok.isEnabled());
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
    ImportPreviewDialog shown(ProposeImport(kCatalogue, ListLayout::Comma, kIn), kIn);
    shown.open();
    shown.buttons->button(c.button)->click();
    EXPECT_FALSE(shown.isVisible());
    EXPECT_EQ(shown.result(), c.result);
  }
}

// A file whose lines have fewer than two fields leaves nothing to import
// but a Cancel.
TEST(ImportPreviewDialog, OneColumnOffersNoOk) {
  const std::vector<std::string> lines{"nothing", "atall"};
  ImportPreviewDialog dialog(ProposeImport(lines, ListLayout::Tab, kIn), kIn);
  EXPECT_EQ(dialog.raColumn->count(), 1);
  EXPECT_FALSE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
  EXPECT_EQ(dialog.table->columnCount(), 3);
}

// Six blank-separated fields under a window set to colons and tabs: the
// preview shows what it found (space-separated, spans of three fields, the
// layouts of blanks with the decimals written) and reads every digit.
TEST(ImportPreviewDialog, ShowsWhatItFoundForValuesOverSeveralFields) {
  const std::vector<std::string> lines{"05 35 17.3 -05 23 28", "05 35 15.8  -05 23 14.5"};
  const RADecFormat colons{std::string_view("HH:MM:SS\t+DD:MM:SS")};
  ImportPreviewDialog dialog(ProposeImport(lines, ListLayout::Tab, colons), colons);
  EXPECT_EQ(dialog.listLayout->currentText(), "Space-separated");
  EXPECT_EQ(dialog.raLayout->currentText(), "HH MM SS");
  EXPECT_EQ(dialog.raColumn->currentIndex(), 0);
  EXPECT_EQ(dialog.raFields->value(), 3);
  EXPECT_EQ(dialog.decColumn->currentIndex(), 3);
  EXPECT_EQ(dialog.decFields->value(), 3);
  EXPECT_EQ(dialog.table->horizontalHeaderItem(field(5))->text(), "6 (Dec)");
  EXPECT_EQ(dialog.table->item(1, ImportPreviewDialog::kRAReadingColumn)->text(), "05 35 15.8");
  EXPECT_EQ(dialog.table->item(1, ImportPreviewDialog::kDecReadingColumn)->text(), "-05 23 14.5");
  const ImportChoice chosen = dialog.choice();
  EXPECT_EQ(chosen.layout, ListLayout::Space);
  EXPECT_EQ(chosen.format->AsString(), "HH MM SS\t+DD MM SS\tN\t1\t1");
  EXPECT_TRUE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
  // Another list layout: the lines are looked at again.
  dialog.listLayout->setCurrentIndex(dialog.listLayout->findText("Tab-separated"));
  EXPECT_EQ(dialog.raColumn->count(), 1);
  EXPECT_FALSE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
}

// Decimal RA values all under 24 could be hours or degrees: the preview
// asks, and OK waits for the RA layout.
TEST(ImportPreviewDialog, AsksWhatTheLinesLeaveOpen) {
  const std::vector<std::string> lines{"5.5881,-7.4071", "12.25,+8.5"};
  const RADecFormat compact{std::string_view("HHMMSS\t+DDMMSS")};
  ImportPreviewDialog dialog(ProposeImport(lines, ListLayout::Comma, compact), compact);
  EXPECT_EQ(dialog.raLayout->currentIndex(), -1);
  EXPECT_FALSE(dialog.questionLabel->isHidden());
  EXPECT_TRUE(dialog.questionLabel->text().contains("hours or degrees"));
  EXPECT_FALSE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
  dialog.raLayout->setCurrentIndex(dialog.raLayout->findText("DDD"));
  EXPECT_TRUE(dialog.questionLabel->isHidden());
  EXPECT_TRUE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
  EXPECT_EQ(dialog.table->item(0, ImportPreviewDialog::kRAReadingColumn)->text(), "5.5881");
  EXPECT_EQ(dialog.table->item(1, ImportPreviewDialog::kDecReadingColumn)->text(), "+8.5");
  EXPECT_EQ(dialog.choice().format->raFormat, "DDD");
}

// A decimal comma read as such; the values shown with the window's separator.
TEST(ImportPreviewDialog, ReadsDecimalCommas) {
  const std::vector<std::string> lines{"12 30 00,5,+45 00 00,5"};
  ImportPreviewDialog dialog(ProposeImport(lines, ListLayout::Tab, kIn), kIn);
  EXPECT_TRUE(dialog.decimalComma->isChecked());
  EXPECT_EQ(dialog.raFields->value(), 2);
  EXPECT_EQ(dialog.table->item(0, ImportPreviewDialog::kRAReadingColumn)->text(), "12 30 00.5");
  EXPECT_EQ(dialog.choice().notation.decimalSeparator, ",");
  dialog.decimalComma->setChecked(false);
  EXPECT_EQ(dialog.table->item(0, ImportPreviewDialog::kRAReadingColumn)->foreground().color(),
            ImportPreviewDialog::messageColour());
}

}  // namespace
}  // namespace orvanta
