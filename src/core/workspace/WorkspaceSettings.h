#pragma once

#include <memory>

#include "core/settings/Preferences.h"

namespace orvanta {

// The settings file as the window opens it: "Orvanta/Preferences.xml" in the
// application-data folder, a long list's row texts kept out of the
// dictionary until the list takes them, read in the background after a
// quick look (see Preferences::InBackground); the folder is left to
// MakeFolder().
std::unique_ptr<Preferences> OpenWorkspaceSettings();

}  // namespace orvanta
