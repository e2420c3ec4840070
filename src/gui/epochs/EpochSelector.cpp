#include "gui/epochs/EpochSelector.h"

#include <QGroupBox>
#include <QLabel>
#include <QResizeEvent>
#include <limits>
#include <string>

#include "core/Platform.h"
#include "core/epochs/EpochPresets.h"
#include "core/epochs/JulianDate.h"
#include "core/workspace/ResultHeadings.h"
#include "gui/QtText.h"
#include "gui/epochs/EpochDatePicker.h"
#include "gui/epochs/EpochText.h"
#include "gui/shell/Popup.h"

namespace orvanta {
namespace {

const QString kNowRowText = QStringLiteral("JNow");
const QString kOtherRowText = QStringLiteral("Other");
const QString kFk4EquinoxRowText = ToQString(kFk4Equinox);

constexpr QSize kDesignSize(226, 103);
// The group box is one pixel shorter than the panel and follows all its edges.
constexpr int kGroupBoxBottomGap = 1;

std::optional<CalendarDateTime> PresetOfRow(const QString& rowText) {
  return PresetEpochDate(ToStdString(rowText));
}

bool IsPresetDate(const CalendarDateTime& date) {
  for (const std::string& row : EpochPopupRows()) {
    const auto preset = PresetEpochDate(row);
    if (preset && preset->sameDate(date)) return true;
  }
  return false;
}

CalendarDateTime TodayAtMidnight() {
  const CalendarDateTime now = platform::now();
  return CalendarDateTime(now.year(), now.month(), now.day());
}

}  // namespace

EpochSelector::EpochSelector(QWidget* parent) : QWidget(parent) {
  gbox = new QGroupBox(this);
  gbox->setObjectName(QStringLiteral("gbox"));
  gbox->setGeometry(0, 0, kDesignSize.width(), kDesignSize.height() - kGroupBoxBottomGap);

  epochLabel = new QLabel(QStringLiteral("Epoch:"), gbox);
  epochLabel->setObjectName(QStringLiteral("epochLabel"));
  epochLabel->setGeometry(20, 36, 42, 20);

  epochPopup = new Popup(gbox);
  epochPopup->setObjectName(QStringLiteral("epochPopup"));
  epochPopup->setGeometry(74, 38, 134, 20);
  for (const std::string& row : EpochPopupRows()) epochPopup->addItem(ToQString(row));
  epochPopup->setCurrentIndex(0);

  dateLabel = new QLabel(QStringLiteral("Date:"), gbox);
  dateLabel->setObjectName(QStringLiteral("dateLabel"));
  dateLabel->setGeometry(20, 68, 42, 20);

  epochDate = new EpochDatePicker(gbox);
  epochDate->setObjectName(QStringLiteral("epochDate"));
  epochDate->setGeometry(74, 67, 134, 23);
  showDateControls(false);

  // The rows above and below the epoch are taken by the title and the date,
  // so the frame sits at the title's right.
  frameLabel = new QLabel(QStringLiteral("Frame:"), gbox);
  frameLabel->setObjectName(QStringLiteral("frameLabel"));
  frameLabel->setGeometry(104, 12, 42, 20);
  frameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  framePopup = new Popup(gbox);
  framePopup->setObjectName(QStringLiteral("framePopup"));
  framePopup->setGeometry(150, 12, 58, 20);
  for (const std::string& row : FrameRows()) framePopup->addItem(ToQString(row));
  framePopup->setCurrentIndex(0);

  resize(kDesignSize);
  connect(epochPopup, &QComboBox::currentIndexChanged, this, &EpochSelector::epochChosen);
  connect(epochDate, &EpochDatePicker::ValueChanged, this, &EpochSelector::dateEdited);
  connect(framePopup, &QComboBox::currentIndexChanged, this, &EpochSelector::framePopup_Change);
}

QString EpochSelector::title() const { return gbox->title(); }

void EpochSelector::setTitle(const QString& title) { gbox->setTitle(title); }

QSize EpochSelector::sizeHint() const { return kDesignSize; }

void EpochSelector::resizeEvent(QResizeEvent* event) {
  gbox->resize(event->size().width(), event->size().height() - kGroupBoxBottomGap);
  QWidget::resizeEvent(event);
}

void EpochSelector::setEpoch(const CalendarDateTime& epoch) {
  if (mepoch && mepoch->sameDate(epoch)) return;
  setting = true;
  QString row = kOtherRowText;
  for (const std::string& preset : EpochPopupRows()) {
    const auto presetDate = PresetEpochDate(preset);
    if (presetDate && presetDate->sameDate(epoch)) {
      row = ToQString(preset);
      break;
    }
  }
  if (row == kOtherRowText && epoch.sameDate(platform::now())) row = kNowRowText;
  epochPopup->setValue(row);
  if (row == kOtherRowText) epochDate->setDateValue(epoch);
  showDateControls(otherChosen());
  mepoch = epoch;
  SetHelpTag();
  setting = false;
}

double EpochSelector::epochYear() const { return mepoch ? EpochYearOf(*mepoch) : 0.0; }

void EpochSelector::setEpochYear(double epochYear) { setEpoch(DateOfEpochYear(epochYear)); }

double EpochSelector::epochJulian() const {
  if (!mepoch) return std::numeric_limits<double>::quiet_NaN();
  const std::string row = ToStdString(epochPopup->Value());
  const auto presetDate = PresetEpochDate(row);
  if (presetDate && presetDate->sameDate(*mepoch)) return *PresetEpochJulianDate(row, reckoning);
  return DateToJulian(*mepoch);
}

void EpochSelector::setEpochJulian(double julianDate) { setEpoch(JulianToDate(julianDate)); }

QString EpochSelector::serialised() const {
  return WriteEpochText(epochPopup->currentIndex(), ToQString(epochDate->dateValue().isoDate()));
}

void EpochSelector::setSerialised(const QString& text) {
  const CalendarDateTime today = TodayAtMidnight();
  const EpochState state = ParseEpochText(text, ToQString(today.isoDate()));
  const CalendarDateTime pickerDate =
      CalendarDateTime::fromIsoDate(ToStdString(state.epochDate)).value_or(today);

  // The picker gets its date before the row is chosen, so that choosing
  // "Other" takes the restored date rather than the one held until now, and
  // the ValueChanged this may raise carries the restored epoch.
  epochDate->setDateValue(pickerDate);
  epochPopup->setCurrentIndex(state.epochPopup);

  const QString row = epochPopup->itemText(state.epochPopup);
  if (const auto preset = PresetOfRow(row)) {
    mepoch = *preset;
  } else if (row == kNowRowText) {
    mepoch = platform::now();
  } else {
    mepoch = pickerDate;
  }
  // Choosing an unchanged row runs no change handling; the tooltip must
  // still follow the restored epoch.
  SetHelpTag();
}

void EpochSelector::SetHelpTag() {
  if (!mepoch || IsPresetDate(*mepoch)) {
    epochPopup->setToolTip(QString());
  } else {
    epochPopup->setToolTip(ToQString(EpochYearText(epochYear(), platform::decimalSeparator())));
  }
  gbox->setToolTip(mepoch ? ToQString(FrameInstantText(mframe, epochJulian(), platform::decimalSeparator()))
                          : QString());
}

void EpochSelector::setFrame(ReferenceFrame frame) {
  setting = true;
  framePopup->setValue(ToQString(std::string(FrameName(frame))));
  mframe = frame;
  ApplyFrame();
  setting = false;
}

void EpochSelector::setEpochReckoning(EpochReckoning epochReckoning) {
  reckoning = epochReckoning;
  SetHelpTag();
}

// FK4's equinox is B1950.0 and ICRS has none: neither leaves the epoch to
// choose. Called with `setting` raised, so the forced row raises nothing.
void EpochSelector::ApplyFrame() {
  if (mframe == ReferenceFrame::FK4) {
    epochPopup->setValue(kFk4EquinoxRowText);
    mepoch = PresetOfRow(kFk4EquinoxRowText);
    showDateControls(false);
  }
  const bool chosen = HasChosenEquinox(mframe);
  epochLabel->setEnabled(chosen);
  epochPopup->setEnabled(chosen);
  dateLabel->setEnabled(chosen);
  epochDate->setEnabled(chosen);
  SetHelpTag();
}

void EpochSelector::framePopup_Change(int index) {
  if (setting || index < 0) return;
  const auto frame = FrameNamed(ToStdString(framePopup->itemText(index)));
  if (!frame || *frame == mframe) return;
  mframe = *frame;
  setting = true;
  ApplyFrame();
  setting = false;
  emit FrameChanged(mframe);
}

void EpochSelector::open() {
  if (opened) return;
  opened = true;
  resetDate();
  emit Open();
}

void EpochSelector::epochChosen(int index) {
  if (setting || index < 0) return;
  const QString row = epochPopup->itemText(index);
  if (const auto preset = PresetOfRow(row)) {
    mepoch = *preset;
  } else if (row == kNowRowText) {
    mepoch = platform::now();
  } else {
    mepoch = epochDate->dateValue();
  }
  showDateControls(otherChosen());
  SetHelpTag();
  emit ValueChanged(*mepoch);
}

void EpochSelector::dateEdited() {
  const CalendarDateTime picked = epochDate->dateValue();
  if (mepoch && mepoch->sameDate(picked)) return;
  mepoch = picked;
  SetHelpTag();
  if (!setting) emit ValueChanged(*mepoch);
}

void EpochSelector::resetDate() { epochDate->setDateValue(CalendarDateTime(2000, 1, 1)); }

void EpochSelector::showDateControls(bool shown) {
  dateLabel->setVisible(shown);
  epochDate->setVisible(shown);
}

bool EpochSelector::otherChosen() const { return epochPopup->Value() == kOtherRowText; }

}  // namespace orvanta
