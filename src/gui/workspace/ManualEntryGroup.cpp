#include "gui/workspace/ManualEntryGroup.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "core/Platform.h"
#include "core/formats/NotationGuess.h"
#include "core/formats/TypographicText.h"
#include "gui/QtText.h"
#include "gui/widgets/WindowLayout.h"
#include "gui/workspace/InputMask.h"

namespace orvanta {
namespace {

namespace layout = window_layout;

// A child's place in the window, moved right and made as wide as its
// content needs.
layout::Placement Fitted(layout::Placement place, int right, int width) {
  place.left += right;
  place.width = width;
  return place;
}

void Place(QWidget* child, const layout::Placement& place) {
  layout::PlaceInGroup(child, layout::kManualEntry, place);
}

// A label as wide as its text needs, up to the field beside it, so that no
// font cuts off its colon.
int LabelWidth(const QLabel& label, int width, int room) {
  return std::clamp(label.sizeHint().width(), width, room);
}

// The frame and inner margins of a text field, with a pixel or two to spare.
constexpr int kFieldMargins = 12;

int FieldWidth(const QWidget& group, const char* widest, int width) {
  return std::max(width, group.fontMetrics().horizontalAdvance(QLatin1String(widest)) + kFieldMargins);
}

QChar SeparatorCharacter(const std::string& decimalSeparator) {
  const QString separator = ToQString(decimalSeparator);
  return separator.isEmpty() ? QLatin1Char('.') : separator.front();
}

}  // namespace

ManualEntryGroup::ManualEntryGroup(const std::string& decimalSeparator, QWidget* parent)
    : QGroupBox(tr("Manual Entry"), parent), separator(SeparatorCharacter(decimalSeparator)) {
  // The fields are wide enough for a position written with eight decimals
  // in the group's font; what follows a field moves right as far as it grew.
  const int raWidth = FieldWidth(*this, "359 59 59.99999999", layout::kRAField.width);
  const int decWidth = FieldWidth(*this, "-89 59 59.99999999", layout::kDecField.width);
  const int decShift = raWidth - layout::kRAField.width;
  growth = decShift + decWidth - layout::kDecField.width;
  auto* raLabel = new QLabel(tr("&RA:"), this);
  const int raLabelRoom = layout::kRAField.left - layout::kRALabel.left;
  Place(raLabel, Fitted(layout::kRALabel, 0, LabelWidth(*raLabel, layout::kRALabel.width, raLabelRoom)));
  auto* decLabel = new QLabel(tr("&Dec:"), this);
  const int decLabelRoom = layout::kDecField.left - layout::kDecLabel.left;
  Place(decLabel,
        Fitted(layout::kDecLabel, decShift, LabelWidth(*decLabel, layout::kDecLabel.width, decLabelRoom)));
  raManual = new QLineEdit(QStringLiteral("xxx"), this);
  raManual->setObjectName(QStringLiteral("raManual"));
  Place(raManual, Fitted(layout::kRAField, 0, raWidth));
  decManual = new QLineEdit(QStringLiteral("xxx"), this);
  decManual->setObjectName(QStringLiteral("decManual"));
  Place(decManual, Fitted(layout::kDecField, decShift, decWidth));
  raLabel->setBuddy(raManual);
  decLabel->setBuddy(decManual);
  enterButton = new QPushButton(tr("E&nter"), this);
  enterButton->setObjectName(QStringLiteral("ManualEnterBtn"));
  Place(enterButton, Fitted(layout::kEnterButton, growth, layout::kEnterButton.width));
  enterButton->setEnabled(false);
  enterButton->setDefault(true);
  maskBox = new QCheckBox(tr("Use data entry &mask"), this);
  maskBox->setObjectName(QStringLiteral("DataEntryMask"));
  Place(maskBox, Fitted(layout::kMaskBox, growth, layout::kMaskBox.width));
  setTabOrder(raManual, decManual);
  setTabOrder(decManual, enterButton);
  setTabOrder(enterButton, maskBox);

  maskTimer.setSingleShot(true);
  maskTimer.setInterval(10);

  connect(raManual, &QLineEdit::textChanged, this, &ManualEntryGroup::checkRA);
  connect(decManual, &QLineEdit::textChanged, this, &ManualEntryGroup::checkDec);
  raManual->installEventFilter(this);
  decManual->installEventFilter(this);
  connect(enterButton, &QPushButton::clicked, this, &ManualEntryGroup::enterPair);
  connect(maskBox, &QCheckBox::clicked, &maskTimer, qOverload<>(&QTimer::start));
  connect(&maskTimer, &QTimer::timeout, this, &ManualEntryGroup::applyInputFormat);
}

void ManualEntryGroup::clearFields() {
  // An empty field that was already empty raises no change; check it anyway.
  // Nothing typed yet is nothing wrong yet.
  raQuiet = true;
  decQuiet = true;
  raManual->clear();
  checkField(*raManual, true);
  decManual->clear();
  checkField(*decManual, false);
}

// The fields keep their colours until they next change, but Enter follows
// the new format at once.
void ManualEntryGroup::setInputFormat(const RADecFormat& format) {
  inputFormat = format;
  std::string message;
  readField(ToStdString(FieldText(*raManual)), true, message);
  raValid = message.empty();
  message.clear();
  readField(ToStdString(FieldText(*decManual)), false, message);
  decValid = message.empty();
  maskTimer.start();
}

QString ManualEntryGroup::EnteredCharacters(const QLineEdit& field) {
  const QString mask = field.inputMask();
  if (mask.isEmpty()) return field.text();
  // Walk the mask beside the displayed text and keep what stands in the
  // editable positions, less the blanks of positions not yet filled.
  const QString shown = field.displayText();
  QString entered;
  qsizetype position = 0;
  for (qsizetype i = 0; i < mask.size() && mask[i] != QLatin1Char(';'); ++i, ++position) {
    const QChar m = mask[i];
    if (m == QLatin1Char('\\')) {
      ++i;
      continue;
    }
    const bool editable = QStringLiteral("AaNnXx90DdHhBb#").contains(m);
    if (editable && position < shown.size() && shown[position] != QLatin1Char(' '))
      entered += shown[position];
  }
  return entered;
}

QString ManualEntryGroup::FieldText(const QLineEdit& field) {
  if (!field.inputMask().isEmpty() && EnteredCharacters(field).isEmpty()) return {};
  return field.text();
}

// Read as the conversion reads it, typographic characters included, so the
// field is red exactly when Enter would give an unreadable row. A text that
// another layout reads says which.
void ManualEntryGroup::readField(const std::string& text, bool isRA, std::string& message) const {
  ReadTypedField(inputFormat, text, isRA, message);
  if (message.empty()) return;
  const CoordinateLayout* chosen =
      isRA ? FindLayout(RALayouts(), inputFormat.raFormat) : FindLayout(DecLayouts(), inputFormat.decFormat);
  if (chosen) message += ReadsAsHint(text, isRA, chosen, inputFormat.NumberSeparator());
}

void ManualEntryGroup::checkField(QLineEdit& field, bool isRA) {
  std::string message;
  const std::string text = ToStdString(FieldText(field));
  readField(text, isRA, message);
  (isRA ? raValid : decValid) = message.empty();
  bool& quiet = isRA ? raQuiet : decQuiet;
  if (!text.empty()) quiet = false;
  QPalette palette = field.palette();
  palette.setColor(QPalette::Text, message.empty() || quiet ? QColor(Qt::black) : QColor(255, 0, 0));
  field.setPalette(palette);
  field.setToolTip(ToQString(message));
  enterButton->setEnabled(raValid && decValid);
}

void ManualEntryGroup::checkRA() { checkField(*raManual, true); }

void ManualEntryGroup::checkDec() {
  const QString entered = EnteredCharacters(*decManual);
  if (maskBox->isChecked() && decManual->placeholderText().startsWith(QLatin1Char('+')) &&
      entered.size() == 1 && entered != QLatin1String("-") && entered != QLatin1String("+")) {
    // A first digit typed without a sign gets "+" in front of it and stays:
    // the mask's first position is the sign's. Setting the text runs this
    // handler again, which checks the field.
    decManual->setText(QStringLiteral("+") + entered);
    decManual->setCursorPosition(2);
    return;
  }
  checkField(*decManual, false);
}

void ManualEntryGroup::enterPair() {
  if (!enterButton->isEnabled()) return;
  emit entered(FieldText(*raManual), FieldText(*decManual));
  raQuiet = true;
  decQuiet = true;
  raManual->clear();
  decManual->clear();
  raManual->setFocus();
}

QString ManualEntryGroup::refusal() const {
  // A format changed since the field was typed leaves its tooltip behind.
  auto why = [](const QLineEdit& field) {
    return field.toolTip().isEmpty() ? tr("does not read in the input format") : field.toolTip();
  };
  QStringList reasons;
  if (!raValid) reasons << tr("RA: %1").arg(why(*raManual));
  if (!decValid) reasons << tr("Dec: %1").arg(why(*decManual));
  return tr("Not entered. %1").arg(reasons.join(QStringLiteral("; ")));
}

void ManualEntryGroup::applyInputFormat() {
  const RADecFormat& format = inputFormat;
  const bool masked = maskBox->isChecked();
  raMask = masked ? QtInputMask(format.RAMask(), separator) : QString();
  decMask = masked ? QtInputMask(format.DecMask(), separator) : QString();
  raManual->setPlaceholderText(ToQString(format.raFormat));
  decManual->setPlaceholderText(ToQString(format.decFormat));
  applyMask(*raManual, raMask, raManual->hasFocus());
  applyMask(*decManual, decMask, decManual->hasFocus());
}

void ManualEntryGroup::applyMask(QLineEdit& field, const QString& mask, bool focused) {
  const QString wanted = focused || !EnteredCharacters(field).isEmpty() ? mask : QString();
  if (field.inputMask() == wanted) return;
  const bool empty = EnteredCharacters(field).isEmpty();
  field.setInputMask(wanted);
  if (empty) field.setCursorPosition(0);
}

bool ManualEntryGroup::eventFilter(QObject* watched, QEvent* event) {
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (field != raManual && field != decManual) return QGroupBox::eventFilter(watched, event);
  const QString& mask = field == raManual ? raMask : decMask;
  switch (event->type()) {
    case QEvent::FocusIn:
      applyMask(*field, mask, true);
      break;
    case QEvent::MouseButtonRelease:
      // A click anywhere into an empty masked field starts it at its first
      // position, so nothing typed next is shifted or dropped.
      if (!field->inputMask().isEmpty() && EnteredCharacters(*field).isEmpty()) field->setCursorPosition(0);
      break;
    case QEvent::FocusOut:
      applyMask(*field, mask, false);
      break;
    case QEvent::KeyPress: {
      // Return enters the pair whenever Enter is enabled, also while a mask
      // still has open positions (the field itself would ignore it then).
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (enterButton->isEnabled())
          enterButton->click();
        else
          emit refused(refusal());
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QGroupBox::eventFilter(watched, event);
}

}  // namespace orvanta
