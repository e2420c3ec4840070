#include "gui/epochs/EpochText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>

namespace orvanta {
namespace {

const QString kPopupKey = QStringLiteral("epochPopup");
const QString kDateKey = QStringLiteral("epochDate");

constexpr int kMinYearDigits = 4;

bool AllDigits(QStringView text) {
  if (text.isEmpty()) return false;
  for (QChar c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

bool InRange(QStringView twoDigits, int low, int high) {
  const int value = twoDigits.toInt();
  return value >= low && value <= high;
}

// A JSON number is a double; only whole values naming a row count.
int PopupIndexOf(const QJsonValue& value) {
  if (!value.isDouble()) return kDefaultEpochRow;
  const double index = value.toDouble();
  if (index != std::floor(index) || index < 0 || index >= kEpochRowCount) return kDefaultEpochRow;
  return static_cast<int>(index);
}

}  // namespace

bool IsIsoDateShape(const QString& text) {
  QStringView rest(text);
  if (rest.startsWith(u'-')) rest = rest.mid(1);
  // year digits, then "-MM-DD": the last six characters are fixed.
  if (rest.size() < kMinYearDigits + 6) return false;
  const QStringView year = rest.first(rest.size() - 6);
  const QStringView month = rest.sliced(rest.size() - 5, 2);
  const QStringView day = rest.last(2);
  return AllDigits(year) && rest[rest.size() - 6] == u'-' && AllDigits(month) &&
         rest[rest.size() - 3] == u'-' && AllDigits(day) && InRange(month, 1, 12) &&
         InRange(day, 1, 31);
}

EpochState ParseEpochText(const QString& text, const QString& todayIso) {
  const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
  EpochState state;
  state.epochPopup = PopupIndexOf(object.value(kPopupKey));
  const QJsonValue date = object.value(kDateKey);
  state.epochDate = date.isString() && IsIsoDateShape(date.toString()) ? date.toString() : todayIso;
  return state;
}

QString WriteEpochText(int epochPopup, const QString& isoDate) {
  const QJsonObject object{{kPopupKey, epochPopup}, {kDateKey, isoDate}};
  return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

}  // namespace orvanta
