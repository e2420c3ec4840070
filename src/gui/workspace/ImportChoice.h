#pragma once

#include "core/formats/RADecFormat.h"
#include "core/lists/ListColumns.h"
#include "core/lists/ListPreview.h"

namespace orvanta {

// How an import reads a list file: which fields are RA, Dec and the label,
// whether the first line is a heading, and the layout when it is not the
// window's own choice (None). The default is a plain two-column file
// without a heading, in the window's layout.
struct ImportChoice {
  ListColumns columns;
  bool headingLine = false;
  ListLayout layout = ListLayout::None;
  bool operator==(const ImportChoice&) const = default;
};

// What the import preview proposes before the user changes anything: the
// columns a heading names (the first two otherwise), no label, and a heading
// when the first line does not read as a pair in those columns.
ImportChoice ProposedImportChoice(const ListPreview& preview, const RADecFormat& inFormat);

}  // namespace orvanta
