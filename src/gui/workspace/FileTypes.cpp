/*
 * Builds translated file-dialog filter strings and default file names: the filter of a FileType,
 * the two shared FileType values, and the filters and names offered for a list file by its layout.
 */
#include "gui/workspace/FileTypes.h"

#include <QCoreApplication>

namespace orvanta {

QString FileType::filter() const {
  // A FileType with no extensions means any file, so the filter offers only "All files (*)".
  if (extensions.isEmpty()) return QCoreApplication::translate("orvanta::FileTypes", "All files (*)");
  QStringList patterns;
  // Each extension gets a leading "*", so {".txt", ".asc"} gives "Text files (*.txt *.asc);;All
  // files (*)".
  for (const QString& extension : extensions) patterns << QLatin1Char('*') + extension;
  return QCoreApplication::translate("orvanta::FileTypes", "Text files (%1);;All files (*)")
      .arg(patterns.join(QLatin1Char(' ')));
}

const FileType& FileTypes::Any() {
  // Built once, on the first call, and kept for the program's life, so the returned reference
  // stays valid.
  static const FileType type{QStringLiteral("special/any"), {}};
  return type;
}

const FileType& FileTypes::Text() {
  static const FileType type{
      QStringLiteral("text/plain"),
      QStringLiteral(".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt")
          .split(QLatin1Char(';'))};
  return type;
}

QString ListFileFilter(ListLayout layout) {
  const QString rest = QCoreApplication::translate("orvanta::FileTypes", "Text files (*.txt);;All files (*)");
  switch (layout) {
    case ListLayout::Tab:
      // For Tab this gives "Tab-separated files (*.tsv *.tab);;Text files (*.txt);;All files (*)",
      // with the layout's own filter first.
      return QCoreApplication::translate("orvanta::FileTypes", "Tab-separated files (*.tsv *.tab);;") + rest;
    case ListLayout::Comma:
      return QCoreApplication::translate("orvanta::FileTypes", "Comma-separated files (*.csv);;") + rest;
    // Layouts other than Tab and Comma, None among them, get only the plain-text and all-files
    // filters.
    default:
      return rest;
  }
}

QString ListFileDefaultName(ListLayout layout) {
  switch (layout) {
    case ListLayout::Tab:
      return QStringLiteral("list.tsv");
    case ListLayout::Comma:
      return QStringLiteral("list.csv");
    default:
      return QStringLiteral("list.txt");
  }
}

}  // namespace orvanta
