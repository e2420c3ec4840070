#pragma once

#include <QMetaType>
#include <QString>
#include <QWidget>
#include <map>
#include <optional>
#include <string>

#include "core/epochs/CalendarDateTime.h"
#include "core/epochs/EpochPresets.h"
#include "core/frames/FramedEpoch.h"
#include "gui/epochs/EpochText.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace orvanta {

class EpochDatePicker;
class Popup;

// The panel that chooses one epoch: a preset, today ("JNow") or a date
// picked under "Other". It holds the epoch as a calendar date and hands it
// out as a decimal year and a Julian date. Its "Frame:" drop-down chooses the
// reference frame: FK4 fixes the epoch at B1950.0, ICRS and Galactic grey it
// out; each frame gets back the epoch it had when the panel returns to it.
//
// With exact epochs the presets are the Besselian and Julian epochs, the
// epoch box also takes a typed B or J epoch or Julian date ("J2016.0",
// "B1975.5", "JD2460000.5") or a date, "JNow" is the current instant (fixed
// by the owner for each conversion, fixNow), and FK4 positions have a field
// for their epoch of observation.
class EpochSelector : public QWidget {
  Q_OBJECT

public:
  // decimalSeparator: the locale's, for the epochs' texts in tooltips and
  // headings.
  explicit EpochSelector(std::string decimalSeparator, QWidget* parent = nullptr);

  QString title() const;
  void setTitle(const QString& title);

  // Absent until the panel is first given an epoch.
  std::optional<CalendarDateTime> epoch() const { return mepoch; }
  // Shows `epoch` in the controls; raises no valueChanged.
  void setEpoch(const CalendarDateTime& epoch);

  // 0 while the panel has no epoch.
  double epochYear() const;
  void setEpochYear(double epochYear);

  // NaN while the panel has no epoch; the owner opens and restores the panel
  // before reading it. A preset row stands for the instant the reckoning
  // gives it (January 1, 0 h unless exact epochs are on), a typed epoch for
  // its own instant, "JNow" with exact epochs for the instant last fixed.
  double epochJulian() const;
  void setEpochJulian(double julianDate);

  // How the list's headings name the epoch (see EpochHeadingText).
  std::string epochHeading() const;
  // The preset row shown ("J2000.0"), or "" for a typed epoch or another date.
  std::string presetRow() const;

  // {"epochDate":"YYYY-MM-DD","epochPopup":row}, with "epochText" while a
  // typed epoch is shown and "observed" for an FK4 epoch of observation
  // other than B1950.0. Writing restores that state; members that are
  // missing or unusable take the values an empty text gives ("J2000.0",
  // today's date in the picker, no typed epoch, B1950.0).
  QString serialised() const;
  void setSerialised(const QString& text);

  // FK5 until chosen otherwise. Setting it raises no frameChanged.
  ReferenceFrame frame() const { return mframe; }
  void setFrame(ReferenceFrame frame);
  // How preset rows are read, and whether the exact entry above is on;
  // raises nothing. Turning exact epochs off puts a typed epoch on "Other"
  // at its date.
  EpochReckoning epochReckoning() const { return reckoning; }
  void setEpochReckoning(EpochReckoning reckoning);
  // The instant "JNow" stands for with exact epochs; raises nothing.
  void fixNow(double julianDate);
  // The frame with the Julian date of its equinox and, for FK4, the epoch of
  // observation, as a conversion takes it.
  FramedEpoch framedEpoch() const { return {mframe, epochJulian(), observedBesselianYear}; }

  // The popup's tooltip: the decimal year for "JNow" and "Other" dates,
  // nothing for the four preset dates. The panel's own tooltip names the
  // frame and the Julian date the epoch stands for.
  void SetHelpTag();

  // The open step, run once by the owner after construction: the children's
  // open handlers, then the panel's own.
  void open();

  QSize sizeHint() const override;

signals:
  void valueChanged(const orvanta::CalendarDateTime& epoch);
  void frameChanged(orvanta::ReferenceFrame frame);

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  struct TypedEpoch {
    QString text;
    double julianDate;
  };

  void buildEpochRows();
  void buildObservedRow();
  void buildFrameRow();
  void connectControls();
  void epochChosen(int index);
  void rowActivated(int index);
  void epochTyped();
  void observedTyped();
  void dateEdited();
  void resetDate();
  void framePopup_Change(int index);
  void showDateControls(bool shown);
  void showObservedControls();
  void ApplyFrame();
  void ApplyReckoning();
  void setTyped(const TypedEpoch& typedEpoch);
  EpochState epochState() const;
  void restoreEpoch(const EpochState& state);
  void ShowNow();
  void restoreObserved(const QString& text);
  void markTyping(QLineEdit* field, const QString& problem);
  bool otherChosen() const;
  bool exact() const { return reckoning == EpochReckoning::ExactEpochs; }
  // What a typed "JNow" stands for: today and the instant the panel fixed.
  EpochNow currentNow() const;

  QGroupBox* gbox;
  QLabel* epochLabel;
  Popup* epochPopup;
  QLabel* dateLabel;
  EpochDatePicker* epochDate;
  QLabel* observedLabel;
  QLineEdit* observedField;
  QLabel* frameLabel;
  Popup* framePopup;

  std::optional<CalendarDateTime> mepoch;
  std::optional<TypedEpoch> typed;
  const std::string decimalSeparator;
  double nowJulianDate;
  QString observedText;
  double observedBesselianYear = kB1950BesselianYear;
  ReferenceFrame mframe = kDefaultReferenceFrame;
  // The epoch each frame had when the panel last left it.
  std::map<ReferenceFrame, EpochState> frameEpochs;
  EpochReckoning reckoning = EpochReckoning::CalendarDates;
  bool setting = false;
  bool opened = false;
};

}  // namespace orvanta

Q_DECLARE_METATYPE(orvanta::CalendarDateTime)
Q_DECLARE_METATYPE(orvanta::ReferenceFrame)
