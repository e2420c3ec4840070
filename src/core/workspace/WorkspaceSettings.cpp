/*
 * Builds the window's preferences object, passing RowKeyPlaces' row-keys rule and asking for the
 * file to be read in the background.
 */
#include "core/workspace/WorkspaceSettings.h"

#include "core/workspace/RowKeyPlaces.h"

namespace orvanta {

std::unique_ptr<Preferences> OpenWorkspaceSettings() {
  return std::make_unique<Preferences>("Orvanta", "Preferences.xml", RowKeyPlaces::RowKeysRule(),
                                       Preferences::InBackground{});
}

}  // namespace orvanta
