#pragma once

#include <QGroupBox>
#include <QTimer>
#include <string>

#include "core/formats/RADecFormat.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvanta {

// The "Manual Entry" group: two fields checked on every keystroke with the
// input format, the Enter button that is enabled only while both read
// cleanly, and the mask check box. Masks and cue texts follow the input
// format 10 ms after each change.
class ManualEntryGroup : public QGroupBox {
  Q_OBJECT
public:
  // decimalSeparator: the locale's, which the entry masks show.
  explicit ManualEntryGroup(const std::string& decimalSeparator, QWidget* parent = nullptr);

  QLineEdit* raManual = nullptr;
  QLineEdit* decManual = nullptr;
  QPushButton* enterButton = nullptr;
  QCheckBox* maskBox = nullptr;
  QTimer maskTimer;

  // How much wider than its place the group is: its fields are made wide
  // enough for eight decimals in its font.
  int widthGrowth() const { return growth; }

  // Empties both fields and checks them again.
  void clearFields();
  // The fields are read in this format from now on; masks and cue texts
  // follow it shortly after.
  void setInputFormat(const RADecFormat& format);
  // The text the user entered, without the separators a mask puts in place.
  static QString EnteredCharacters(const QLineEdit& field);
  // The text the readers see: a masked field with nothing entered is empty,
  // not the separators the mask shows.
  static QString FieldText(const QLineEdit& field);

signals:
  // Both fields read cleanly and Enter was pressed.
  void entered(const QString& raText, const QString& decText);
  // Return was pressed while a field does not read; reason says why.
  void refused(const QString& reason);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void applyMask(QLineEdit& field, const QString& mask, bool focused);
  void checkRA();
  void checkDec();
  void enterPair();
  void applyInputFormat();
  void checkField(QLineEdit& field, bool isRA);
  void readField(const std::string& text, bool isRA, std::string& message) const;
  QString refusal() const;

  // The locale's decimal separator, as the masks show it.
  const QChar separator;
  RADecFormat inputFormat;
  // Whether each field read cleanly when it last changed.
  bool raValid = false;
  bool decValid = false;
  // A field emptied at start or by a pair just entered is not shown as
  // wrong until the user types into it.
  int growth = 0;
  bool raQuiet = false;
  bool decQuiet = false;
  // The masks the input format asks for. A field wears its mask only while
  // it has the focus or holds text: an empty masked field shows its
  // separators, which would hide the cue text naming the layout.
  QString raMask;
  QString decMask;
};

}  // namespace orvanta
