#pragma once

#include <QFileInfo>
#include <QLocale>
#include <QObject>
#include <QString>

// Texts the window shows in several places, written one way everywhere.
namespace orvanta {

// "1 row", "12,345 rows": the count in the locale's digits.
inline QString RowCountText(qulonglong count) {
  return count == 1 ? QObject::tr("1 row") : QObject::tr("%1 rows").arg(QLocale().toString(count));
}

inline QString LineCountText(qulonglong count) {
  return count == 1 ? QObject::tr("1 line") : QObject::tr("%1 lines").arg(QLocale().toString(count));
}

// A file's name in the language's typographic quotes, for titles and messages.
inline QString QuotedFileName(const QString& path) {
  return QObject::tr("“%1”").arg(QFileInfo(path).fileName());
}

}  // namespace orvanta
