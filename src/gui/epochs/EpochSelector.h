#pragma once

#include <QMetaType>
#include <QString>
#include <QWidget>
#include <optional>

#include "core/epochs/CalendarDateTime.h"

class QGroupBox;
class QLabel;

namespace orvanta {

class EpochDatePicker;
class Popup;

// The panel that chooses one epoch: a preset, today ("JNow") or a date
// picked under "Other". It holds the epoch as a calendar date and hands it
// out as a decimal year and a Julian date.
class EpochSelector : public QWidget {
  Q_OBJECT

public:
  explicit EpochSelector(QWidget* parent = nullptr);

  QString title() const;
  void setTitle(const QString& title);

  // Absent until the panel is first given an epoch.
  std::optional<CalendarDateTime> epoch() const { return mepoch; }
  // Shows `epoch` in the controls; raises no ValueChanged.
  void setEpoch(const CalendarDateTime& epoch);

  // 0 while the panel has no epoch.
  double epochYear() const;
  void setEpochYear(double epochYear);

  // NaN while the panel has no epoch; the owner opens and restores the panel
  // before reading it.
  double epochJulian() const;
  void setEpochJulian(double julianDate);

  // {"epochDate":"YYYY-MM-DD","epochPopup":row}. Writing restores that state;
  // members that are missing or unusable take the values an empty text gives
  // ("J2000.0", today's date in the picker).
  QString serialised() const;
  void setSerialised(const QString& text);

  // The popup's tooltip: the decimal year for "JNow" and "Other" dates,
  // nothing for the four preset dates.
  void SetHelpTag();

  // The open step, run once by the owner after construction: the children's
  // open handlers, then the panel's own, which raises Open.
  void open();

  QSize sizeHint() const override;

signals:
  void ValueChanged(const orvanta::CalendarDateTime& epoch);
  void Open();

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void epochPopup_Change(int index);
  void epochDate_ValueChanged();
  void epochDate_Open();
  void ShowDateControls(bool shown);
  bool OtherChosen() const;

  QGroupBox* gbox;
  QLabel* epochLabel;
  Popup* epochPopup;
  QLabel* dateLabel;
  EpochDatePicker* epochDate;

  std::optional<CalendarDateTime> mepoch;
  bool setting = false;
  bool opened = false;
};

}  // namespace orvanta

Q_DECLARE_METATYPE(orvanta::CalendarDateTime)
