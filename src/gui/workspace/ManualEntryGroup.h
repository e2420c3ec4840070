#pragma once

#include <QGroupBox>
#include <QTimer>
#include <functional>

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
  using FormatSource = std::function<RADecFormat()>;
  // origin: the group's place in the window, so the children can be placed
  // by their window coordinates.
  ManualEntryGroup(FormatSource inputFormat, QPoint origin, QWidget* parent = nullptr);

  QLineEdit* raManual = nullptr;
  QLineEdit* decManual = nullptr;
  QPushButton* ManualEnterBtn = nullptr;
  QCheckBox* DataEntryMask = nullptr;
  QTimer FormatChangeTimer;

  void raManual_Open();
  void decManual_Open();
  // Asks for the masks and cue texts to follow the input format.
  void startFormatChangeTimer();
  void CheckManualData();
  // The text the user entered, without the separators a mask puts in place.
  static QString EnteredCharacters(const QLineEdit& field);
  // The text the readers see: a masked field with nothing entered is empty,
  // not the separators the mask shows.
  static QString FieldText(const QLineEdit& field);

signals:
  // Both fields read cleanly and Enter was pressed.
  void Enter(const QString& raText, const QString& decText);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void applyMask(QLineEdit& field, const QString& mask, bool focused);
  void raManual_TextChange();
  void decManual_TextChange();
  void ManualEnterBtn_Action();
  void FormatChangeTimer_Action();
  void checkField(QLineEdit& field, bool isRA);

  FormatSource inputFormat;
  // The masks the input format asks for. A field wears its mask only while
  // it has the focus or holds text: an empty masked field shows its
  // separators, which would hide the cue text naming the layout.
  QString raMask;
  QString decMask;
};

}  // namespace orvanta
