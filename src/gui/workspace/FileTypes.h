#pragma once

#include <QString>
#include <QStringList>

#include "core/lists/ListLayout.h"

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

// The file dialogs' filters for a list file in layout: the layout's own
// extensions first, then plain text and all files.
QString ListFileFilter(ListLayout layout);
// "list" with the layout's usual extension, for the export dialog.
QString ListFileDefaultName(ListLayout layout);

}  // namespace orvanta
