/*
 * Builds the preview's starting choice: its proposed columns, plus a heading flag judged with
 * those columns under inFormat.
 */
#include "gui/workspace/ImportChoice.h"

namespace orvanta {

ImportChoice ProposedImportChoice(const ListPreview& preview, const RADecFormat& inFormat) {
  ImportChoice choice;
  choice.columns = preview.proposedColumns();
  choice.headingLine = preview.firstLineIsHeading(choice.columns, inFormat);
  return choice;
}

}  // namespace orvanta
