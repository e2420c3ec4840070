#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Platform.h"
#include "core/settings/Preferences.h"
#include "support/TempFolder.h"

namespace orvanta::testing {

// A fresh application-data folder for each test, the settings file opened
// in it as the program opens it, and that file's text.
class SettingsFolderTest : public ::testing::Test {
protected:
  void SetUp() override { platform::setApplicationDataFolder(folder.path()); }
  void TearDown() override { platform::setApplicationDataFolder({}); }
  std::unique_ptr<Preferences> open() { return std::make_unique<Preferences>("Orvanta", "Preferences.xml"); }
  std::string fileText() const { return ReadFile(folder / "Orvanta" / "Preferences.xml"); }
  TempFolder folder;
};

}  // namespace orvanta::testing
