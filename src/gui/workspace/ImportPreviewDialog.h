#pragma once

#include <QColor>
#include <array>
#include <QDialog>

#include "core/formats/RADecFormat.h"
#include "core/lists/ListPreview.h"
#include "core/lists/ImportChoice.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace orvanta {

// Shows the first lines of a list file before it is imported, with what they
// were found to hold, and lets the user change it: the list layout, the RA
// and Dec layouts and a decimal comma, the RA, Dec and label columns (a value
// may span several fields), the motion columns, the heading box. For each line it shows how its
// RA and Dec read with the choice: the value in the input layout with every
// digit that was read, or the reader's message in messageColour(). Where the
// lines leave something open (RA in hours or degrees?) it asks, and OK waits
// for the answer; OK is offered only while RA, Dec and the label are apart.
class ImportPreviewDialog : public QDialog {
  Q_OBJECT
public:
  // inFormat: the window's input format, whose separator the values are shown with.
  ImportPreviewDialog(ImportProposal proposal, RADecFormat inFormat, QWidget* parent = nullptr);

  // The choice the controls show now.
  ImportChoice choice() const;
  static QColor messageColour() { return QColor(200, 0, 0); }

  // The table's columns: the two readings first, where a wide file cannot
  // push them out of sight, then the file's fields.
  static constexpr int kRAReadingColumn = 0;
  static constexpr int kDecReadingColumn = 1;
  static int tableColumn(std::size_t fieldColumn) { return static_cast<int>(fieldColumn) + 2; }
  // Lines the table shows; all the proposal's lines go into what is found.
  static constexpr std::size_t kShownLines = 20;

  QComboBox* listLayout = nullptr;
  QComboBox* raLayout = nullptr;  // no row chosen while the RA's unit is open
  QComboBox* decLayout = nullptr;
  QCheckBox* decimalComma = nullptr;
  QComboBox* raColumn = nullptr;
  QSpinBox* raFields = nullptr;
  QComboBox* decColumn = nullptr;
  QSpinBox* decFields = nullptr;
  QComboBox* labelColumn = nullptr;  // "None" first, then the file's columns
  // The motion columns, as labelColumn: proper motions in RA and Dec,
  // parallax, radial velocity.
  QComboBox* pmRaColumn = nullptr;
  QComboBox* pmDecColumn = nullptr;
  QComboBox* parallaxColumn = nullptr;
  QComboBox* rvColumn = nullptr;
  QCheckBox* headingBox = nullptr;
  QLabel* foundLabel = nullptr;
  QLabel* questionLabel = nullptr;
  QTableWidget* table = nullptr;
  QDialogButtonBox* buttons = nullptr;

private:
  void buildChoosers();
  void buildTable();
  QLayout* chooserRows();
  void showProposal(const ImportChoice& proposed, const ListGuess& guess, bool askRAUnit);
  void fillColumnChoosers();
  void listLayoutChanged();
  void choiceChanged();
  void nameColumns(const ImportChoice& chosen);
  void showFields(const ImportChoice& chosen);
  void showReadings(const ImportChoice& chosen);
  void showQuestion(const ImportChoice& chosen);
  QString columnName(int column, const ImportChoice& chosen) const;
  std::optional<std::size_t> headingRow(const ImportChoice& chosen) const;
  std::array<QComboBox*, 4> motionChoosers() const {
    return {pmRaColumn, pmDecColumn, parallaxColumn, rvColumn};
  }
  void showMotion(const MotionColumns& motion);
  MotionColumns chosenMotion() const;

  std::vector<std::string> lines;
  ListPreview preview;
  ListGuess found;
  RADecFormat inFormat;
  RADecFormat proposedFormat;
  InputNotation proposedNotation;
  bool updating = false;
};

}  // namespace orvanta
