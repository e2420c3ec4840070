/*
 * Runs ResultListModel under QAbstractItemModelTester, which checks Qt's model rules after every
 * change and, in Fatal mode, stops at the first breach. One test covers headings, single and batch
 * appends, heading changes and clearing. The other covers the label column that stands before the
 * four coordinate columns while any row has a label, and goes again with those rows.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QColor>
#include <QSignalSpy>

#include "gui/workspace/ResultListModel.h"

namespace orvanta {
namespace {

TEST(ResultListModel, HoldsRowsAndHeadings) {
  ResultListModel model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Input RA");
  EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Output Dec");

  model.appendRow({"12 30 00", "+45 00 00", "12 31 00", "+44°"});
  ResultTable batch;
  batch.append("a", "b", "c", "d");
  batch.append("e", "f", "g", "h");
  model.appendRows(batch);
  // After appendRows the batch passed in is empty.
  EXPECT_TRUE(batch.empty());
  // One appended row plus the batch's two, kept in the order they were appended.
  ASSERT_EQ(model.rowCount(), 3);
  EXPECT_EQ(model.data(model.index(0, 3), Qt::DisplayRole).toString(), QString::fromUtf8("+44°"));
  EXPECT_EQ(model.data(model.index(2, 1), Qt::DisplayRole).toString(), "f");

  // The spy counts headerDataChanged signals: all four headings set at once must raise exactly
  // one.
  QSignalSpy headings(&model, &QAbstractItemModel::headerDataChanged);
  model.setHeadings({"Input RA (1950.0)", "Input Dec (1950.0)", "Output RA (2000.0)", "Output Dec (2000.0)"});
  EXPECT_EQ(headings.count(), 1);
  EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Output RA (2000.0)");
  // A change of headings leaves the row texts as they were.
  EXPECT_EQ(model.data(model.index(2, 0), Qt::DisplayRole).toString(), "e");

  model.clear();
  EXPECT_EQ(model.rowCount(), 0);
}

// The label column comes in with the first labelled row, before the four,
// and goes with the rows that had labels.
TEST(ResultListModel, ShowsALabelColumnWhileAnyRowHasALabel) {
  ResultListModel model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  // Tooltips are given for the four coordinate columns only; the label column added later must not
  // take one of them.
  model.setHeadingToolTips({"from", "from", "to", "to"});
  model.appendRow({"a", "b", "c", "d"});
  EXPECT_EQ(model.columnCount(), 4);
  EXPECT_FALSE(model.showsLabels());

  QSignalSpy columns(&model, &QAbstractItemModel::columnsInserted);
  ResultTable batch;
  ResultRow named{"e", "f", "g", "h"};
  named.label = "Vega";
  batch.append(named);
  batch.append("i", "j", "k", "l");
  model.appendRows(batch);
  // The mixed batch (one labelled row, one plain) inserts the label column once, with a single
  // columnsInserted.
  EXPECT_EQ(columns.count(), 1);
  ASSERT_EQ(model.columnCount(), 5);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Label");
  EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Input RA");
  EXPECT_EQ(model.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), "Output Dec");
  // The label column has no tooltip, and the others shift right by one, so column 4 shows the
  // fourth tooltip, "to".
  EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
  EXPECT_EQ(model.headerData(4, Qt::Horizontal, Qt::ToolTipRole).toString(), "to");
  // Rows without a label show an empty label cell.
  const char* expected[3][5] = {
      {"", "a", "b", "c", "d"}, {"Vega", "e", "f", "g", "h"}, {"", "i", "j", "k", "l"}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 5; ++column) {
      SCOPED_TRACE(testing::Message() << row << ", " << column);
      EXPECT_EQ(model.data(model.index(row, column), Qt::DisplayRole).toString(), expected[row][column]);
    }
  }
  EXPECT_EQ(model.cellText(1, 0), "e");  // the four texts keep their own numbers

  model.appendRow(named);  // a second labelled batch adds no second column
  EXPECT_EQ(columns.count(), 1);
  EXPECT_EQ(model.columnCount(), 5);

  ResultTable plain;
  plain.append("m", "n", "o", "p");
  // Replacing every row with unlabelled ones takes the label column away, and the headings fall
  // back to the four.
  model.replaceRows(plain);
  EXPECT_EQ(model.columnCount(), 4);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Input RA");
  ResultTable labelled;
  labelled.append(named);
  // A labelled replacement brings the column back, and clear removes it along with the rows.
  model.replaceRows(labelled);
  EXPECT_EQ(model.columnCount(), 5);
  model.clear();
  EXPECT_EQ(model.columnCount(), 4);
}

}  // namespace
}  // namespace orvanta
