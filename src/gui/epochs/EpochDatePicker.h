#pragma once

#include <QDateEdit>

#include "core/epochs/CalendarDateTime.h"

namespace orvanta {

// The epoch selector's date picker: a date edit with a calendar pop-up that
// holds the epoch's own CalendarDateTime, so no date is lost to QDate.
//
// QDate counts in the proleptic Gregorian calendar and a QDateEdit goes from
// year 100 to 9999 only. The picker therefore shows the held year, month and
// day digits as they are: a date before 1582-10-15 appears with its Julian-
// calendar digits (the calendar pop-up's weekdays are then the Gregorian
// ones), and a date that QDate cannot hold (years before 100 or after 9999,
// Julian leap days such as 1500-02-29) is written out as its YYYY-MM-DD text
// in place of the edit's lowest date until the user picks another. Dates the
// user picks are taken digit for digit.
class EpochDatePicker : public QDateEdit {
  Q_OBJECT

public:
  explicit EpochDatePicker(QWidget* parent = nullptr);

  CalendarDateTime dateValue() const { return dateValue_; }
  // Shows `date`; raises nothing.
  void setDateValue(const CalendarDateTime& date);

signals:
  // The user picked a date other than the one shown.
  void valueChanged();

private:
  void TakeUserDate(QDate picked);

  CalendarDateTime dateValue_;
};

}  // namespace orvanta
