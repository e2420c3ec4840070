#include "gui/epochs/EpochSelector.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <algorithm>
#include <limits>
#include <string>

#include "core/Platform.h"
#include "core/epochs/EpochPresets.h"
#include "core/epochs/JulianDate.h"
#include "core/conversion/ResultHeadings.h"
#include "gui/QtText.h"
#include "gui/epochs/EpochDatePicker.h"
#include "gui/epochs/EpochText.h"
#include "gui/widgets/Popup.h"

namespace orvanta {
namespace {

const QString kNowRowText = QStringLiteral("JNow");
const QString kOtherRowText = QStringLiteral("Other");
const QString kFk4EquinoxRowText = ToQString(kFk4Equinox);
const QString kDefaultObserved = ToQString(kFk4Equinox);
constexpr int kOtherRow = 5;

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

// A translated caption may be wider than the English one it was placed for:
// it grows towards the panel's left edge, keeping a gap to the control at
// `controlLeft`.
void FitCaption(QLabel& label, int controlLeft) {
  const int width = std::clamp(label.sizeHint().width(), label.width(), controlLeft - 10);
  label.setGeometry(std::min(label.x(), controlLeft - 4 - width), label.y(), width, label.height());
}

CalendarDateTime TodayAtMidnight() {
  const CalendarDateTime now = platform::now();
  return CalendarDateTime(now.year(), now.month(), now.day());
}

// "j2016" and "jd2460000.5" are shown as "J2016" and "JD2460000.5".
QString CanonicalEpochText(const QString& text) {
  QString canonical = text;
  for (int i = 0; i < canonical.size() && canonical[i].isLetter(); ++i) canonical[i] = canonical[i].toUpper();
  return canonical;
}

QString TypedEpochHelp() {
  return EpochSelector::tr(
      "Not an epoch: type a B or J epoch (B1975.5, J2016.0), a Julian date "
      "(JD2460000.5) or a date YYYY-MM-DD");
}

}  // namespace

EpochSelector::EpochSelector(std::string decimalSeparator, QWidget* parent)
    : QWidget(parent),
      decimalSeparator(std::move(decimalSeparator)),
      nowJulianDate(InstantJulianDate(platform::utcNow())),
      observedText(kDefaultObserved) {
  gbox = new QGroupBox(this);
  gbox->setObjectName(QStringLiteral("gbox"));
  gbox->setGeometry(0, 0, kDesignSize.width(), kDesignSize.height() - kGroupBoxBottomGap);

  buildEpochRows();
  buildObservedRow();
  buildFrameRow();
  resize(kDesignSize);
  connectControls();
}

// The preset popup and, for "Other", the date under it.
void EpochSelector::buildEpochRows() {
  epochLabel = new QLabel(tr("Epoch:"), gbox);
  epochLabel->setObjectName(QStringLiteral("epochLabel"));
  epochLabel->setGeometry(20, 36, 42, 20);
  FitCaption(*epochLabel, 74);

  epochPopup = new Popup(gbox);
  epochPopup->setObjectName(QStringLiteral("epochPopup"));
  epochPopup->setGeometry(74, 38, 134, 20);
  epochPopup->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& row : EpochPopupRows()) epochPopup->addItem(ToQString(row));
  epochPopup->setCurrentIndex(0);

  dateLabel = new QLabel(tr("Date:"), gbox);
  dateLabel->setObjectName(QStringLiteral("dateLabel"));
  dateLabel->setGeometry(20, 68, 42, 20);
  FitCaption(*dateLabel, 74);

  epochDate = new EpochDatePicker(gbox);
  epochDate->setObjectName(QStringLiteral("epochDate"));
  epochDate->setGeometry(74, 67, 134, 23);
  showDateControls(false);
}

void EpochSelector::buildObservedRow() {
  // FK4's epoch of observation takes the date's row: FK4 has no date to pick.
  observedLabel = new QLabel(tr("Observed:"), gbox);
  observedLabel->setObjectName(QStringLiteral("observedLabel"));
  observedLabel->setGeometry(6, 68, 64, 20);
  observedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  observedField = new QLineEdit(observedText, gbox);
  observedField->setObjectName(QStringLiteral("observedField"));
  observedField->setGeometry(74, 67, 134, 23);
  observedField->setToolTip(
      tr("Epoch of observation of the FK4 positions: a B or J epoch, "
         "a Julian date JD... or a date YYYY-MM-DD"));
  showObservedControls();
}

void EpochSelector::buildFrameRow() {
  // The rows above and below the epoch are taken by the title and the date,
  // so the frame sits at the title's right.
  frameLabel = new QLabel(tr("Frame:"), gbox);
  frameLabel->setObjectName(QStringLiteral("frameLabel"));
  frameLabel->setGeometry(78, 12, 46, 20);
  // It keeps its right edge by the popup and grows into the title's row.
  const int frameLabelWidth = std::clamp(frameLabel->sizeHint().width(), 46, 62);
  frameLabel->setGeometry(124 - frameLabelWidth, 12, frameLabelWidth, 20);
  frameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  framePopup = new Popup(gbox);
  framePopup->setObjectName(QStringLiteral("framePopup"));
  framePopup->setGeometry(128, 12, 80, 20);
  for (const std::string& row : FrameRows()) framePopup->addItem(ToQString(row));
  framePopup->setCurrentIndex(0);
}

void EpochSelector::connectControls() {
  connect(epochPopup, &QComboBox::currentIndexChanged, this, &EpochSelector::epochChosen);
  connect(epochPopup, &QComboBox::activated, this, &EpochSelector::rowActivated);
  connect(epochDate, &EpochDatePicker::valueChanged, this, &EpochSelector::dateEdited);
  connect(framePopup, &QComboBox::currentIndexChanged, this, &EpochSelector::framePopup_Change);
  connect(observedField, &QLineEdit::editingFinished, this, &EpochSelector::observedTyped);
  connect(observedField, &QLineEdit::textEdited, this, [this] { markTyping(observedField, {}); });
}

QString EpochSelector::title() const { return gbox->title(); }

void EpochSelector::setTitle(const QString& title) { gbox->setTitle(title); }

QSize EpochSelector::sizeHint() const { return kDesignSize; }

void EpochSelector::resizeEvent(QResizeEvent* event) {
  gbox->resize(event->size().width(), event->size().height() - kGroupBoxBottomGap);
  QWidget::resizeEvent(event);
}

void EpochSelector::setEpoch(const CalendarDateTime& epoch) {
  if (!typed && mepoch && mepoch->sameDate(epoch)) return;
  setting = true;
  typed.reset();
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
  epochPopup->setEditText(row);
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
  if (typed) return typed->julianDate;
  const std::string row = ToStdString(epochPopup->Value());
  const auto presetDate = PresetEpochDate(row);
  if (presetDate && presetDate->sameDate(*mepoch)) return *PresetEpochJulianDate(row, reckoning);
  if (exact() && epochPopup->Value() == kNowRowText) return nowJulianDate;
  return DateToJulian(*mepoch);
}

void EpochSelector::setEpochJulian(double julianDate) { setEpoch(JulianToDate(julianDate)); }

std::string EpochSelector::presetRow() const {
  if (!mepoch || typed) return {};
  const std::string row = ToStdString(epochPopup->Value());
  const auto presetDate = PresetEpochDate(row);
  return presetDate && presetDate->sameDate(*mepoch) ? row : std::string();
}

std::string EpochSelector::epochHeading() const {
  if (!mepoch) return {};
  const std::string& separator = decimalSeparator;
  if (typed) return EpochHeadingText(ToStdString(typed->text), typed->julianDate, reckoning, separator);
  const std::string row = ToStdString(epochPopup->Value());
  const auto presetDate = PresetEpochDate(row);
  const bool named = (presetDate && presetDate->sameDate(*mepoch)) || epochPopup->Value() == kNowRowText;
  return EpochHeadingText(named ? row : mepoch->isoDate(), epochJulian(), reckoning, separator);
}

// The row, the picker's date and a typed epoch; the epoch of observation is
// the panel's own, whichever frame is shown.
EpochState EpochSelector::epochState() const {
  EpochState state;
  state.epochPopup = typed ? kOtherRow : epochPopup->currentIndex();
  state.epochDate = ToQString(typed ? mepoch->isoDate() : epochDate->dateValue().isoDate());
  if (typed) state.epochText = typed->text;
  return state;
}

QString EpochSelector::serialised() const {
  EpochState state = epochState();
  if (observedText != kDefaultObserved) state.observed = observedText;
  return WriteEpochText(state);
}

void EpochSelector::setSerialised(const QString& text) {
  const EpochState state = ParseEpochText(text, ToQString(TodayAtMidnight().isoDate()));
  restoreEpoch(state);
  restoreObserved(state.observed);
  // Choosing an unchanged row runs no change handling; the tooltip must
  // still follow the restored epoch.
  SetHelpTag();
}

void EpochSelector::restoreEpoch(const EpochState& state) {
  const CalendarDateTime pickerDate =
      CalendarDateTime::fromIsoDate(ToStdString(state.epochDate)).value_or(TodayAtMidnight());

  // The picker gets its date before the row is chosen, so that choosing
  // "Other" takes the restored date rather than the one held until now, and
  // the valueChanged this may raise carries the restored epoch.
  typed.reset();
  epochDate->setDateValue(pickerDate);
  epochPopup->setCurrentIndex(state.epochPopup);
  epochPopup->setEditText(epochPopup->Value());

  const QString row = epochPopup->itemText(state.epochPopup);
  if (const auto preset = PresetOfRow(row)) {
    mepoch = *preset;
  } else if (row == kNowRowText) {
    mepoch = platform::now();
  } else {
    mepoch = pickerDate;
  }
  // A typed epoch is read only where typing is possible; otherwise "Other"
  // and its date stand in for it.
  const auto typedJulianDate =
      ParseEpochJulianDate(ToStdString(state.epochText), EpochReckoning::ExactEpochs, currentNow());
  if (exact() && !state.epochText.isEmpty() && typedJulianDate) setTyped({state.epochText, *typedJulianDate});
  showDateControls(otherChosen() && !typed);
}

// An epoch of observation that does not read is B1950.0.
void EpochSelector::restoreObserved(const QString& text) {
  const auto julianDate = ParseEpochJulianDate(ToStdString(text), EpochReckoning::ExactEpochs, currentNow());
  const bool usable = !text.isEmpty() && julianDate;
  observedText = usable ? text : kDefaultObserved;
  observedBesselianYear = usable ? BesselianEpochOf(*julianDate) : kB1950BesselianYear;
  observedField->setText(observedText);
  markTyping(observedField, {});
}

void EpochSelector::SetHelpTag() {
  const std::string& separator = decimalSeparator;
  if (typed) {
    epochPopup->setToolTip(ToQString(JulianDateText(typed->julianDate, separator)));
  } else if (exact() && mepoch && epochPopup->Value() == kNowRowText) {
    epochPopup->setToolTip(ToQString(EpochHeadingText("JNow", nowJulianDate, reckoning, separator) + ", " +
                                     JulianDateText(nowJulianDate, separator)));
  } else if (!mepoch || IsPresetDate(*mepoch)) {
    epochPopup->setToolTip(QString());
  } else {
    epochPopup->setToolTip(ToQString(EpochYearText(epochYear(), separator)));
  }
  gbox->setToolTip(mepoch ? ToQString(FrameInstantText(framedEpoch(), separator)) : QString());
}

void EpochSelector::setFrame(ReferenceFrame frame) {
  setting = true;
  framePopup->setValue(ToQString(std::string(FrameName(frame))));
  mframe = frame;
  ApplyFrame();
  setting = false;
}

void EpochSelector::setEpochReckoning(EpochReckoning epochReckoning) {
  if (reckoning == epochReckoning) return;
  reckoning = epochReckoning;
  setting = true;
  ApplyReckoning();
  setting = false;
  SetHelpTag();
}

void EpochSelector::fixNow(double julianDate) {
  nowJulianDate = julianDate;
  SetHelpTag();
}

// The epoch box takes typed epochs only with exact epochs; without them a
// typed epoch becomes "Other" at its date. Called with `setting` raised.
void EpochSelector::ApplyReckoning() {
  if (!exact() && typed) {
    const CalendarDateTime date = *mepoch;
    typed.reset();
    epochDate->setDateValue(CalendarDateTime(date.year(), date.month(), date.day()));
    epochPopup->setValue(kOtherRowText);
    mepoch = epochDate->dateValue();
  }
  epochPopup->setEditable(exact());
  if (QLineEdit* box = epochPopup->lineEdit()) {
    // A typed "J2" must not turn into "J2000.0" under the user's fingers.
    epochPopup->setCompleter(nullptr);
    connect(box, &QLineEdit::editingFinished, this, &EpochSelector::epochTyped);
    connect(box, &QLineEdit::textEdited, this, [this, box] { markTyping(box, {}); });
    box->setToolTip(QString());
    if (typed) box->setText(typed->text);
  }
  showDateControls(otherChosen() && !typed);
  showObservedControls();
}

// FK4's equinox is B1950.0, ICRS and Galactic have none: none of them
// leaves the epoch to choose. Called with `setting` raised, so the forced
// row raises nothing.
void EpochSelector::ApplyFrame() {
  if (mframe == ReferenceFrame::FK4) {
    typed.reset();
    epochPopup->setValue(kFk4EquinoxRowText);
    epochPopup->setEditText(kFk4EquinoxRowText);
    mepoch = PresetOfRow(kFk4EquinoxRowText);
    showDateControls(false);
  }
  const bool chosen = HasChosenEquinox(mframe);
  epochLabel->setEnabled(chosen);
  epochPopup->setEnabled(chosen);
  dateLabel->setEnabled(chosen);
  epochDate->setEnabled(chosen);
  showObservedControls();
  SetHelpTag();
}

// An apparent place is first wanted for now.
void EpochSelector::ShowNow() {
  typed.reset();
  epochPopup->setValue(kNowRowText);
  epochPopup->setEditText(kNowRowText);
  mepoch = platform::now();
  nowJulianDate = InstantJulianDate(platform::utcNow());
  showDateControls(false);
}

// Leaving a frame keeps its epoch for the return; coming back to one takes
// its epoch again. A frame never chosen before starts from the epoch shown,
// Apparent from JNow.
void EpochSelector::framePopup_Change(int index) {
  if (setting || index < 0) return;
  const auto frame = FrameNamed(ToStdString(framePopup->itemText(index)));
  if (!frame || *frame == mframe) return;
  frameEpochs[mframe] = epochState();
  mframe = *frame;
  setting = true;
  if (const auto kept = frameEpochs.find(mframe); kept != frameEpochs.end())
    restoreEpoch(kept->second);
  else if (mframe == ReferenceFrame::Apparent)
    ShowNow();
  ApplyFrame();
  setting = false;
  emit frameChanged(mframe);
}

void EpochSelector::open() {
  if (opened) return;
  opened = true;
  resetDate();
}

void EpochSelector::epochChosen(int index) {
  if (setting || index < 0) return;
  typed.reset();
  const QString row = epochPopup->itemText(index);
  if (const auto preset = PresetOfRow(row)) {
    mepoch = *preset;
  } else if (row == kNowRowText) {
    mepoch = platform::now();
    nowJulianDate = InstantJulianDate(platform::utcNow());
  } else {
    mepoch = epochDate->dateValue();
  }
  showDateControls(otherChosen());
  SetHelpTag();
  emit valueChanged(*mepoch);
}

// Choosing the row already chosen changes nothing, unless a typed epoch was
// shown in its place.
void EpochSelector::rowActivated(int index) {
  if (setting || !typed) return;
  epochChosen(index);
}

// A typed row name is that row; a date is "Other" at that date; a B or J
// epoch or a Julian date is its own epoch. Anything else is marked and
// changes nothing.
void EpochSelector::epochTyped() {
  QLineEdit* box = epochPopup->lineEdit();
  if (setting || !box || !exact()) return;
  const QString text = box->text().trimmed();
  const int row = epochPopup->findText(text, Qt::MatchFixedString);
  if (row >= 0) {
    box->setText(epochPopup->itemText(row));
    if (row != epochPopup->currentIndex())
      epochPopup->setCurrentIndex(row);
    else if (typed)
      epochChosen(row);
    return;
  }
  if (typed && text.compare(typed->text, Qt::CaseInsensitive) == 0) {
    box->setText(typed->text);
    return;
  }
  if (const auto date = CalendarDateTime::fromIsoDate(ToStdString(text))) {
    epochDate->setDateValue(*date);
    typed.reset();
    box->setText(kOtherRowText);
    if (epochPopup->currentIndex() != kOtherRow)
      epochPopup->setCurrentIndex(kOtherRow);
    else
      epochChosen(kOtherRow);
    return;
  }
  const auto julianDate = ParseEpochJulianDate(ToStdString(text), EpochReckoning::ExactEpochs, currentNow());
  if (!julianDate) {
    markTyping(box, TypedEpochHelp());
    return;
  }
  setTyped({CanonicalEpochText(text), *julianDate});
  SetHelpTag();
  emit valueChanged(*mepoch);
}

EpochNow EpochSelector::currentNow() const { return EpochNow(platform::now(), nowJulianDate); }

void EpochSelector::setTyped(const TypedEpoch& typedEpoch) {
  typed = typedEpoch;
  mepoch = JulianToDate(typedEpoch.julianDate);
  showDateControls(false);
  if (QLineEdit* box = epochPopup->lineEdit()) box->setText(typedEpoch.text);
}

void EpochSelector::observedTyped() {
  const QString text = observedField->text().trimmed();
  if (setting || text == observedText) return;
  const auto julianDate = ParseEpochJulianDate(ToStdString(text), EpochReckoning::ExactEpochs, currentNow());
  if (!julianDate) {
    markTyping(observedField, TypedEpochHelp());
    return;
  }
  observedText = CanonicalEpochText(text);
  observedField->setText(observedText);
  observedBesselianYear = BesselianEpochOf(*julianDate);
  SetHelpTag();
  if (mepoch) emit valueChanged(*mepoch);
}

// A field that does not read shows it in red, with the reason as its tooltip.
void EpochSelector::markTyping(QLineEdit* field, const QString& problem) {
  field->setStyleSheet(problem.isEmpty() ? QString() : QStringLiteral("color: red"));
  if (field != observedField) field->setToolTip(problem);
}

void EpochSelector::dateEdited() {
  const CalendarDateTime picked = epochDate->dateValue();
  if (mepoch && mepoch->sameDate(picked)) return;
  mepoch = picked;
  SetHelpTag();
  if (!setting) emit valueChanged(*mepoch);
}

void EpochSelector::resetDate() { epochDate->setDateValue(CalendarDateTime(2000, 1, 1)); }

void EpochSelector::showDateControls(bool shown) {
  dateLabel->setVisible(shown);
  epochDate->setVisible(shown);
}

void EpochSelector::showObservedControls() {
  const bool shown = exact() && HasEpochOfObservation(mframe);
  observedLabel->setVisible(shown);
  observedField->setVisible(shown);
}

bool EpochSelector::otherChosen() const { return epochPopup->Value() == kOtherRowText; }

}  // namespace orvanta
