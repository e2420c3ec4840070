/*
 * Reads and writes the epoch selector's saved state as a compact JSON object. ParseEpochText
 * checks each member on its own, so a bad member falls back alone: the row becomes
 * kDefaultEpochRow, the date becomes the caller's `todayIso` and the texts become empty.
 * WriteEpochText leaves out empty texts.
 */
#include "gui/epochs/EpochText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>
#include <string>

#include "core/epochs/CalendarDateTime.h"
#include "gui/QtText.h"

namespace orvanta {
namespace {

const QString kPopupKey = QStringLiteral("epochPopup");
const QString kDateKey = QStringLiteral("epochDate");
const QString kTextKey = QStringLiteral("epochText");
const QString kObservedKey = QStringLiteral("observed");

// A JSON number is a double; only whole values naming a row count.
int PopupIndexOf(const QJsonValue& value) {
  if (!value.isDouble()) return kDefaultEpochRow;
  const double index = value.toDouble();
  // A JSON number can be fractional or out of range: 2.5, -1 or 6 gives kDefaultEpochRow, while
  // 5.0 passes as row 5.
  if (index != std::floor(index) || index < 0 || index >= kEpochRowCount) return kDefaultEpochRow;
  return static_cast<int>(index);
}

}  // namespace

bool IsIsoDateShape(const QString& text) {
  const std::string utf8 = ToStdString(text);
  const auto fields = ReadIsoDateFields(utf8);
  // The date fields must span every byte of the UTF-8 text, so a valid date followed by anything
  // else, as in "2000-01-01x", fails.
  return fields && fields->length == utf8.size();
}

EpochState ParseEpochText(const QString& text, const QString& todayIso) {
  // Text that is not JSON, or is JSON but not an object, gives an empty object, so every member
  // takes its default.
  const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
  EpochState state;
  state.epochPopup = PopupIndexOf(object.value(kPopupKey));
  const QJsonValue date = object.value(kDateKey);
  state.epochDate = date.isString() && IsIsoDateShape(date.toString()) ? date.toString() : todayIso;
  state.epochText = object.value(kTextKey).toString();
  state.observed = object.value(kObservedKey).toString();
  return state;
}

QString WriteEpochText(int epochPopup, const QString& isoDate) {
  EpochState state;
  state.epochPopup = epochPopup;
  state.epochDate = isoDate;
  return WriteEpochText(state);
}

QString WriteEpochText(const EpochState& state) {
  QJsonObject object{{kPopupKey, state.epochPopup}, {kDateKey, state.epochDate}};
  if (!state.epochText.isEmpty()) object.insert(kTextKey, state.epochText);
  if (!state.observed.isEmpty()) object.insert(kObservedKey, state.observed);
  return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

}  // namespace orvanta
