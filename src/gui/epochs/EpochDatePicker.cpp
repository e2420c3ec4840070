#include "gui/epochs/EpochDatePicker.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QSignalBlocker>

#include "gui/QtText.h"

namespace orvanta {
namespace {

// The lowest and highest dates a QDateEdit takes.
const QDate kFirstShownDate(100, 1, 1);
const QDate kLastShownDate(9999, 12, 31);

QDate ShownDate(const CalendarDateTime& date) {
  if (date.year() < kFirstShownDate.year() || date.year() > kLastShownDate.year()) return {};
  return QDate(static_cast<int>(date.year()), date.month(), date.day());
}

}  // namespace

EpochDatePicker::EpochDatePicker(QWidget* parent) : QDateEdit(parent) {
  setCalendarPopup(true);
  // An ISO date in ASCII digits whatever the locale, like the texts that
  // stand in for dates QDate cannot hold; the calendar keeps the user's locale.
  setLocale(QLocale::c());
  calendarWidget()->setLocale(QLocale());
  setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  setDateRange(kFirstShownDate, kLastShownDate);
  setDateValue(dateValue_);
  connect(this, &QDateEdit::dateChanged, this, &EpochDatePicker::TakeUserDate);
}

void EpochDatePicker::setDateValue(const CalendarDateTime& date) {
  const QSignalBlocker quiet(this);
  dateValue_ = date;
  const QDate shown = ShownDate(date);
  if (shown.isValid()) {
    setSpecialValueText(QString());
    setDate(shown);
  } else {
    // The special text stands in for the lowest date, which is shown instead.
    setSpecialValueText(ToQString(date.isoDate()));
    setDate(minimumDate());
  }
}

void EpochDatePicker::TakeUserDate(QDate picked) {
  setSpecialValueText(QString());
  dateValue_ = CalendarDateTime(picked.year(), picked.month(), picked.day());
  emit valueChanged();
}

}  // namespace orvanta
