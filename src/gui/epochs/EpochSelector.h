#pragma once

#include <QMetaType>
#include <QString>
#include <QWidget>
#include <optional>

#include "core/epochs/CalendarDateTime.h"
#include "core/epochs/EpochPresets.h"
#include "core/frames/FrameConversion.h"

class QGroupBox;
class QLabel;

namespace orvanta {

class EpochDatePicker;
class Popup;

// The panel that chooses one epoch: a preset, today ("JNow") or a date
// picked under "Other". It holds the epoch as a calendar date and hands it
// out as a decimal year and a Julian date. Its "Frame:" drop-down chooses the
// reference frame: FK4 fixes the epoch at B1950.0 and ICRS greys it out.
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
  // before reading it. A preset row stands for the instant the reckoning
  // gives it (January 1, 0 h unless exact epochs are on).
  double epochJulian() const;
  void setEpochJulian(double julianDate);

  // {"epochDate":"YYYY-MM-DD","epochPopup":row}. Writing restores that state;
  // members that are missing or unusable take the values an empty text gives
  // ("J2000.0", today's date in the picker).
  QString serialised() const;
  void setSerialised(const QString& text);

  // FK5 until chosen otherwise. Setting it raises no FrameChanged.
  ReferenceFrame frame() const { return mframe; }
  void setFrame(ReferenceFrame frame);
  // How preset rows are read; raises nothing.
  EpochReckoning epochReckoning() const { return reckoning; }
  void setEpochReckoning(EpochReckoning reckoning);
  // The frame with the Julian date of its equinox, as a conversion takes it.
  FramedEpoch framedEpoch() const { return {mframe, epochJulian()}; }

  // The popup's tooltip: the decimal year for "JNow" and "Other" dates,
  // nothing for the four preset dates. The panel's own tooltip names the
  // frame and the Julian date the epoch stands for.
  void SetHelpTag();

  // The open step, run once by the owner after construction: the children's
  // open handlers, then the panel's own, which raises Open.
  void open();

  QSize sizeHint() const override;

signals:
  void ValueChanged(const orvanta::CalendarDateTime& epoch);
  void FrameChanged(orvanta::ReferenceFrame frame);
  void Open();

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void epochChosen(int index);
  void dateEdited();
  void resetDate();
  void framePopup_Change(int index);
  void showDateControls(bool shown);
  void ApplyFrame();
  bool otherChosen() const;

  QGroupBox* gbox;
  QLabel* epochLabel;
  Popup* epochPopup;
  QLabel* dateLabel;
  EpochDatePicker* epochDate;
  QLabel* frameLabel;
  Popup* framePopup;

  std::optional<CalendarDateTime> mepoch;
  ReferenceFrame mframe = kDefaultReferenceFrame;
  EpochReckoning reckoning = EpochReckoning::CalendarDates;
  bool setting = false;
  bool opened = false;
};

}  // namespace orvanta

Q_DECLARE_METATYPE(orvanta::CalendarDateTime)
Q_DECLARE_METATYPE(orvanta::ReferenceFrame)
