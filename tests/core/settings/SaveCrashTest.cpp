// A save killed at any moment leaves on disk either the complete old
// settings file or the complete new one, and it loads.
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Platform.h"
#include "core/settings/Preferences.h"
#include "support/TempFolder.h"

namespace orvanta {
namespace {

constexpr int kRows = 20000;

// A whole saved list whose every row names the version it belongs to.
void StoreList(Preferences& prefs, int version) {
  prefs.SetValue("nContents", std::int64_t{kRows});
  prefs.SetValue("version", std::int64_t{version});
  const std::string tag = "v" + std::to_string(version) + " ";
  for (int i = 0; i < kRows; ++i) {
    prefs.SetValue("Contents.RA." + std::to_string(i), tag + std::to_string(i));
    prefs.SetValue("Contents.Dec." + std::to_string(i), tag + "+45 00 00");
  }
}

TEST(SaveCrash, AKilledSaveLeavesTheOldOrTheNewFile) {
  testing::TempFolder folder;
  platform::setApplicationDataFolder(folder.path());
  {
    Preferences prefs("Orvanta", "Preferences.xml");
    StoreList(prefs, 0);
    prefs.Close();
  }
  std::mt19937 random(1976);
  std::uniform_int_distribution<int> delayMicroseconds(1000, 400000);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves new versions until it is killed.
      for (int version = 1;; ++version) {
        Preferences prefs("Orvanta", "Preferences.xml");
        StoreList(prefs, version);
        prefs.Close();
      }
    }
    usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Preferences reloaded("Orvanta", "Preferences.xml");
    ASSERT_FALSE(std::filesystem::exists(folder / "Orvanta" / "Preferences.xml.unreadable"));
    ASSERT_EQ(reloaded.IntegerValue("nContents", -1), kRows);
    const std::string tag = "v" + std::to_string(reloaded.IntegerValue("version", -1)) + " ";
    ASSERT_EQ(reloaded.TextValue("Contents.RA.0", ""), tag + "0");
    ASSERT_EQ(reloaded.TextValue("Contents.RA." + std::to_string(kRows - 1), ""),
              tag + std::to_string(kRows - 1));
    ASSERT_EQ(reloaded.TextValue("Contents.Dec." + std::to_string(kRows - 1), ""), tag + "+45 00 00");
  }
  platform::setApplicationDataFolder({});
}

}  // namespace
}  // namespace orvanta
