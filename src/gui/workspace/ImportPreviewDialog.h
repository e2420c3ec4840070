#pragma once

#include <QColor>
#include <QDialog>

#include "core/formats/RADecFormat.h"
#include "core/lists/ListPreview.h"
#include "gui/workspace/ImportChoice.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QTableWidget;

namespace orvanta {

// Shows the first lines of a list file before it is imported: the fields of
// each line, the RA, Dec and label column choosers and the heading box, and
// for each line how its RA and Dec fields read with the input format (the
// value as the output format writes it, or the reader's message in
// messageColour()). The readings follow every change of the choice. OK is
// offered only while RA and Dec are different columns.
class ImportPreviewDialog : public QDialog {
  Q_OBJECT
public:
  ImportPreviewDialog(ListPreview preview, RADecFormat inFormat, RADecFormat outFormat,
                      QWidget* parent = nullptr);

  // The choice the controls show now.
  ImportChoice choice() const;
  static QColor messageColour() { return QColor(200, 0, 0); }

  // The table's columns: the two readings first, where a wide file cannot
  // push them out of sight, then the file's fields.
  static constexpr int kRAReadingColumn = 0;
  static constexpr int kDecReadingColumn = 1;
  static int tableColumn(std::size_t fieldColumn) { return static_cast<int>(fieldColumn) + 2; }

  QComboBox* raColumn = nullptr;
  QComboBox* decColumn = nullptr;
  QComboBox* labelColumn = nullptr;  // "None" first, then the file's columns
  QCheckBox* headingBox = nullptr;
  QTableWidget* table = nullptr;
  QDialogButtonBox* buttons = nullptr;

private:
  void buildChoosers();
  void buildTable();
  void choiceChanged();
  void nameColumns();
  void showFields();
  void showReadings();
  QString columnName(int column) const;

  ListPreview preview;
  RADecFormat inFormat;
  RADecFormat outFormat;
};

}  // namespace orvanta
