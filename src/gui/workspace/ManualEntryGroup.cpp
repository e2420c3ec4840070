#include "gui/workspace/ManualEntryGroup.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Platform.h"
#include "gui/QtText.h"
#include "gui/workspace/InputMask.h"

namespace orvanta {
namespace {

void Place(QWidget* child, QPoint origin, int left, int top, int width, int height) {
  child->setGeometry(left - origin.x(), top - origin.y(), width, height);
}

QChar LocaleSeparator() {
  const QString separator = ToQString(platform::decimalSeparator());
  return separator.isEmpty() ? QLatin1Char('.') : separator.front();
}

}  // namespace

ManualEntryGroup::ManualEntryGroup(FormatSource inputFormat, QPoint origin, QWidget* parent)
    : QGroupBox(tr("Manual Entry"), parent), inputFormat(std::move(inputFormat)) {
  auto* raLabel = new QLabel(tr("RA:"), this);
  Place(raLabel, origin, 28, 499, 22, 20);
  auto* decLabel = new QLabel(tr("Dec:"), this);
  Place(decLabel, origin, 166, 499, 25, 20);
  raManual = new QLineEdit(QStringLiteral("xxx"), this);
  raManual->setObjectName(QStringLiteral("raManual"));
  Place(raManual, origin, 53, 497, 101, 22);
  decManual = new QLineEdit(QStringLiteral("xxx"), this);
  decManual->setObjectName(QStringLiteral("decManual"));
  Place(decManual, origin, 199, 497, 112, 22);
  ManualEnterBtn = new QPushButton(tr("Enter"), this);
  ManualEnterBtn->setObjectName(QStringLiteral("ManualEnterBtn"));
  Place(ManualEnterBtn, origin, 323, 497, 80, 20);
  ManualEnterBtn->setEnabled(false);
  ManualEnterBtn->setDefault(true);
  DataEntryMask = new QCheckBox(tr("Use data entry mask"), this);
  DataEntryMask->setObjectName(QStringLiteral("DataEntryMask"));
  Place(DataEntryMask, origin, 415, 498, 152, 20);
  setTabOrder(raManual, decManual);
  setTabOrder(decManual, ManualEnterBtn);
  setTabOrder(ManualEnterBtn, DataEntryMask);

  FormatChangeTimer.setSingleShot(true);
  FormatChangeTimer.setInterval(10);

  connect(raManual, &QLineEdit::textChanged, this, &ManualEntryGroup::raManual_TextChange);
  connect(decManual, &QLineEdit::textChanged, this, &ManualEntryGroup::decManual_TextChange);
  raManual->installEventFilter(this);
  decManual->installEventFilter(this);
  connect(ManualEnterBtn, &QPushButton::clicked, this, &ManualEntryGroup::ManualEnterBtn_Action);
  connect(DataEntryMask, &QCheckBox::clicked, this, &ManualEntryGroup::startFormatChangeTimer);
  connect(&FormatChangeTimer, &QTimer::timeout, this, &ManualEntryGroup::FormatChangeTimer_Action);
}

void ManualEntryGroup::raManual_Open() {
  raManual->clear();
  // An empty field that was already empty raises no change; check it anyway.
  checkField(*raManual, true);
}

void ManualEntryGroup::decManual_Open() {
  decManual->clear();
  checkField(*decManual, false);
}

void ManualEntryGroup::startFormatChangeTimer() { FormatChangeTimer.start(); }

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

void ManualEntryGroup::checkField(QLineEdit& field, bool isRA) {
  const RADecFormat format = inputFormat();
  std::string message;
  const std::string text = ToStdString(FieldText(field));
  if (isRA) format.ImportRA(text, message);
  else format.ImportDec(text, message);
  QPalette palette = field.palette();
  palette.setColor(QPalette::Text, message.empty() ? QColor(Qt::black) : QColor(255, 0, 0));
  field.setPalette(palette);
  field.setToolTip(ToQString(message));
  CheckManualData();
}

void ManualEntryGroup::raManual_TextChange() { checkField(*raManual, true); }

void ManualEntryGroup::decManual_TextChange() {
  const QString entered = EnteredCharacters(*decManual);
  if (DataEntryMask->isChecked() && decManual->placeholderText().startsWith(QLatin1Char('+')) &&
      entered.size() == 1 && entered != QLatin1String("-") && entered != QLatin1String("+")) {
    // Setting the text runs this handler again, which checks the field.
    decManual->setText(QStringLiteral("+"));
    decManual->setCursorPosition(1);
    return;
  }
  checkField(*decManual, false);
}

void ManualEntryGroup::CheckManualData() {
  const RADecFormat format = inputFormat();
  std::string raMessage;
  std::string decMessage;
  format.ImportRA(ToStdString(FieldText(*raManual)), raMessage);
  format.ImportDec(ToStdString(FieldText(*decManual)), decMessage);
  ManualEnterBtn->setEnabled(raMessage.empty() && decMessage.empty());
}

void ManualEntryGroup::ManualEnterBtn_Action() {
  if (!ManualEnterBtn->isEnabled()) return;
  emit Enter(FieldText(*raManual), FieldText(*decManual));
  raManual->clear();
  decManual->clear();
  raManual->setFocus();
}

void ManualEntryGroup::FormatChangeTimer_Action() {
  const RADecFormat format = inputFormat();
  const bool masked = DataEntryMask->isChecked();
  raMask = masked ? QtInputMask(format.RAMask(), LocaleSeparator()) : QString();
  decMask = masked ? QtInputMask(format.DecMask(), LocaleSeparator()) : QString();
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
    case QEvent::FocusOut:
      applyMask(*field, mask, false);
      break;
    case QEvent::KeyPress: {
      // Return enters the pair whenever Enter is enabled, also while a mask
      // still has open positions (the field itself would ignore it then).
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (ManualEnterBtn->isEnabled()) ManualEnterBtn->click();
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
