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
  EXPECT_TRUE(batch.empty());
  ASSERT_EQ(model.rowCount(), 3);
  EXPECT_EQ(model.data(model.index(0, 3), Qt::DisplayRole).toString(), QString::fromUtf8("+44°"));
  EXPECT_EQ(model.data(model.index(2, 1), Qt::DisplayRole).toString(), "f");

  QSignalSpy headings(&model, &QAbstractItemModel::headerDataChanged);
  model.setHeadings({"Input RA (1950.0)", "Input Dec (1950.0)", "Output RA (2000.0)", "Output Dec (2000.0)"});
  EXPECT_EQ(headings.count(), 1);
  EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Output RA (2000.0)");
  EXPECT_EQ(model.data(model.index(2, 0), Qt::DisplayRole).toString(), "e");

  model.clear();
  EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace
}  // namespace orvanta
