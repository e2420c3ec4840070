#include "gui/formats/FormatSelector.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <QPalette>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <string>

#include "gui/QtText.h"
#include "gui/widgets/Popup.h"

namespace orvanta {
namespace {

constexpr QSize kDesignSize(306, 158);
// The group box ends a pixel above the panel's bottom, so that its bottom
// edge is drawn inside the panel, and follows all its edges; the examples
// keep their distance to the right edge.
constexpr int kGroupBoxBottomGap = 1;
// The examples' "RA:" and "Dec:" may grow up to the values beside them when a
// font (or a scaled screen) needs more than their places give.
constexpr int kExampleLabelRoom = 110 - 76 - 2;
// Captions end a few pixels before the control to their right.
constexpr int kFieldLabelRoom = 51 - 8 - 4;
constexpr int kDecimalsLabelRoom = 244 - 171 - 4;
constexpr int kExampleCaptionRoom = 76 - 8 - 4;
constexpr int kExampleRightGap = kDesignSize.width() - (110 + 188);

constexpr double kExampleRAHours = 15.7851;
constexpr double kExampleDecDegrees = 22.6751;

const QColor kGreyText(127, 127, 127);

// Rows "0" to "8"; a value without a row reads as 0.
std::int64_t DecimalsOf(const Popup& popup) {
  bool ok = false;
  const qlonglong decimals = popup.Value().toLongLong(&ok);
  return ok ? decimals : 0;
}

void FillRows(Popup& popup, const std::vector<std::string>& rows) {
  const QSignalBlocker quiet(&popup);
  popup.clear();
  for (const std::string& row : rows) popup.addItem(ToQString(row));
  popup.setCurrentIndex(-1);
}

// The locale's separator as one character, as 1.5 written with the mask
// "0.0" shows it between the digits.
QString SeparatorCharacter(const std::string& decimalSeparator) {
  const QString separator = ToQString(decimalSeparator);
  if (separator.isEmpty()) return QStringLiteral(".");
  return separator.left(separator.at(0).isHighSurrogate() ? 2 : 1);
}

}  // namespace

FormatSelector::FormatSelector(std::string decimalSeparator, QWidget* parent)
    : QWidget(parent), decimalSeparator(std::move(decimalSeparator)) {
  gbox = new QGroupBox(tr("Input Format"), this);
  gbox->setObjectName(QStringLiteral("gbox"));
  gbox->setGeometry(0, 0, kDesignSize.width(), kDesignSize.height() - kGroupBoxBottomGap);

  // Created in tab order, which Qt's focus chain follows.
  raLabel = AddLabel("raLabel", tr("RA:"), {8, 36, 31, 20}, false);
  RAFormat = AddPopup("RAFormat", {51, 38, 108, 20});
  decLabel = AddLabel("decLabel", tr("Dec:"), {8, 68, 31, 20}, false);
  DecFormat = AddPopup("DecFormat", {51, 69, 108, 20});
  exampleRA = AddLabel("exampleRA", "Untitled", {110, 118, 188, 20}, true);
  radecimalLabel = AddLabel("radecimalLabel", tr("Decimals:"), {171, 36, 61, 20}, false);
  raDecimals = AddPopup("raDecimals", {244, 38, 44, 20});

  localised = new QCheckBox(tr("Localised decimal point"), gbox);
  localised->setObjectName(QStringLiteral("localised"));
  localised->setGeometry(51, 96, 235, 20);

  decdecimalLabel = AddLabel("decdecimalLabel", tr("Decimals:"), {171, 67, 61, 20}, false);
  decDecimals = AddPopup("decDecimals", {244, 69, 44, 20});
  decLabel1 = AddLabel("decLabel1", tr("Example:"), {8, 118, 58, 20}, true);
  exampleDec = AddLabel("exampleDec", "Untitled", {110, 134, 188, 20}, true);
  decLabel11 = AddLabel("decLabel11", tr("RA:"), {76, 118, 24, 20}, true);
  decLabel111 = AddLabel("decLabel111", tr("Dec:"), {76, 134, 25, 20}, true);

  for (Popup* decimals : {raDecimals, decDecimals}) {
    for (int row = 0; row <= kMostFormatDecimals; ++row) decimals->addItem(QString::number(row));
    decimals->setCurrentIndex(0);
  }

  resize(kDesignSize);
  for (Popup* popup : {RAFormat, DecFormat, raDecimals, decDecimals})
    connect(popup, &QComboBox::currentIndexChanged, this, &FormatSelector::choiceChanged);
  connect(localised, &QCheckBox::toggled, this, &FormatSelector::choiceChanged);
}

QLabel* FormatSelector::AddLabel(const QString& name, const QString& text, const QRect& geometry, bool grey) {
  auto* label = new QLabel(text, gbox);
  label->setObjectName(name);
  label->setGeometry(geometry);
  if (grey) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kGreyText);
    label->setPalette(palette);
  }
  return label;
}

Popup* FormatSelector::AddPopup(const QString& name, const QRect& geometry) {
  auto* popup = new Popup(gbox);
  popup->setObjectName(name);
  popup->setGeometry(geometry);
  return popup;
}

QString FormatSelector::title() const { return gbox->title(); }

void FormatSelector::setTitle(const QString& title) { gbox->setTitle(title); }

void FormatSelector::fitLabels() {
  for (QLabel* label : {decLabel11, decLabel111})
    label->resize(std::clamp(label->sizeHint().width(), label->width(), kExampleLabelRoom), label->height());
  // A translated caption may be wider than the English one it was placed for.
  for (QLabel* label : {raLabel, decLabel})
    label->resize(std::clamp(label->sizeHint().width(), label->width(), kFieldLabelRoom), label->height());
  for (QLabel* label : {radecimalLabel, decdecimalLabel})
    label->resize(std::clamp(label->sizeHint().width(), label->width(), kDecimalsLabelRoom), label->height());
  decLabel1->resize(std::clamp(decLabel1->sizeHint().width(), decLabel1->width(), kExampleCaptionRoom),
                    decLabel1->height());
}

QSize FormatSelector::sizeHint() const { return kDesignSize; }

void FormatSelector::resizeEvent(QResizeEvent* event) {
  const QSize size = event->size();
  gbox->resize(size.width(), size.height() - kGroupBoxBottomGap);
  for (QLabel* example : {exampleRA, exampleDec})
    example->resize(size.width() - kExampleRightGap - example->x(), example->height());
  QWidget::resizeEvent(event);
}

RADecFormat FormatSelector::format() const {
  RADecFormat format;
  format.raFormat = ToStdString(RAFormat->Value());
  format.decFormat = ToStdString(DecFormat->Value());
  // Whether the box applies is the panel's own state: a window that is busy
  // (and so disabled) must not turn a localised format into a plain one.
  format.localised = localised->isEnabledTo(this) && localised->isChecked();
  format.decimalSeparator = decimalSeparator;
  format.RADecimals = DecimalsOf(*raDecimals);
  format.DecDecimals = DecimalsOf(*decDecimals);
  return format;
}

void FormatSelector::setFormat(const RADecFormat& format) {
  setting = true;
  RAFormat->setValue(ToQString(format.raFormat));
  DecFormat->setValue(ToQString(format.decFormat));
  // A disabled box keeps its state: on a period locale `localised` stays false.
  if (localised->isEnabledTo(this)) localised->setChecked(format.localised);
  raDecimals->setValue(QString::number(format.RADecimals));
  decDecimals->setValue(QString::number(format.DecDecimals));
  setting = false;
  // A control whose choice did not change sent no notification.
  DoExample();
}

bool FormatSelector::ContainsSpaces() const {
  return RAFormat->Value().contains(u' ') || DecFormat->Value().contains(u' ');
}

void FormatSelector::DoExample() {
  const RADecFormat current = format();
  exampleRA->setText(ToQString(current.ExportRA(kExampleRAHours)));
  exampleDec->setText(ToQString(current.ExportDec(kExampleDecDegrees)));
}

void FormatSelector::open() {
  if (opened) return;
  opened = true;
  fillRAFormats();
  fillDecFormats();
  setUpLocalised();
  DoExample();
}

void FormatSelector::fillRAFormats() { FillRows(*RAFormat, RADecFormat::SupportedRAFormats()); }

void FormatSelector::fillDecFormats() { FillRows(*DecFormat, RADecFormat::SupportedDecFormats()); }

void FormatSelector::setUpLocalised() {
  const QString separator = SeparatorCharacter(decimalSeparator);
  if (separator != QStringLiteral(".")) {
    localised->setText(tr("Localised decimal point (%1)").arg(separator));
    return;
  }
  const QSignalBlocker quiet(localised);
  localised->setEnabled(false);
  localised->setTristate(true);
  localised->setCheckState(Qt::PartiallyChecked);
  localised->setToolTip(tr("Not applicable for this locality (your decimal point is a period)."));
}

void FormatSelector::choiceChanged() {
  if (!setting) emit formatChanged(format());
  DoExample();
}

}  // namespace orvanta
