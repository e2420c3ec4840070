#pragma once

#include <QString>
#include <QStringList>

namespace orvanta {

// The two kinds of file the list dialogs offer: any file for import, text
// files for export.
struct FileType {
  QString name;
  QStringList extensions;  // with the dot, e.g. ".txt"; empty for any file
  QString filter() const;  // a file dialog's filter for it
};

struct FileTypes {
  static const FileType& Any();
  static const FileType& Text();
};

}  // namespace orvanta
