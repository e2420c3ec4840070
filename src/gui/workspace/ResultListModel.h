#pragma once

#include <QAbstractTableModel>
#include <array>

#include "core/conversion/ResultTable.h"

namespace orvanta {

// The result list: four texts a row, kept in one packed table so that a
// catalogue of a million rows stays small. The view stripes even rows in
// stripeColour(). While any row has a label, the label is shown as a first
// column headed kLabelHeading, before the four.
class ResultListModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit ResultListModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void appendRow(const ResultRow& row);
  // Appends every row of batch in one insertion and empties it; when memory
  // runs out (std::bad_alloc), neither the list nor batch is changed.
  void appendRows(ResultTable& batch);
  void clear();
  // Puts these rows in place of all rows, in one step, and empties rows.
  void replaceRows(ResultTable& rows);
  void setHeadings(const std::array<std::string, ResultTable::kColumns>& headings);
  std::array<std::string, ResultTable::kColumns> headings() const { return headingTexts; }
  // The headings' tooltips (Qt::ToolTipRole); empty texts show none.
  void setHeadingToolTips(const std::array<std::string, ResultTable::kColumns>& toolTips);

  const ResultTable& table() const { return rows; }
  // One of the four texts of a row, whether or not labels are shown.
  QString cellText(int row, int column) const;
  bool showsLabels() const { return labelColumn; }
  // Four more columns after the others: each row's motion as read (pmRA,
  // pmDec, parallax, RV), empty for a row without one. Off at first.
  void setShowMotions(bool shown);
  bool showsMotions() const { return motionColumns; }
  static constexpr int kMotionColumns = 4;

  static const QColor& stripeColour();

private:
  QVariant motionToolTip(std::size_t row) const;
  void showLabelsFor(bool labelled);

  ResultTable rows;
  bool labelColumn = false;
  bool motionColumns = false;
  // The column's motion value as text, for the motion columns.
  QVariant motionCell(std::size_t row, int motionColumn) const;
  std::array<std::string, ResultTable::kColumns> headingTexts;
  std::array<std::string, ResultTable::kColumns> headingToolTips;
};

}  // namespace orvanta
