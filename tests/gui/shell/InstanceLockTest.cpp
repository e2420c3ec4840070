#include <gtest/gtest.h>

#include <QCoreApplication>

#include "gui/shell/InstanceLock.h"
#include "gui/shell/MainWindowFixture.h"

namespace orvanta {
namespace {

TEST(InstanceLockTest, OneHolderPerSettingsFile) {
  testing::TempFolder folder;
  const auto settings = folder / "Orvanta" / "Preferences.xml";
  const auto other = folder / "Other" / "Preferences.xml";
  {
    const InstanceLock first(settings);
    EXPECT_TRUE(first.held());
    EXPECT_EQ(first.holder(), "");
    const InstanceLock second(settings);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(
        second.holder().toStdString().find(" (process " + std::to_string(QCoreApplication::applicationPid())),
        0u);
    const InstanceLock elsewhere(other);
    EXPECT_TRUE(elsewhere.held());
  }
  // Let go when the window closes, so the next start takes it.
  const InstanceLock next(settings);
  EXPECT_TRUE(next.held());
}

// A window started on settings another window holds says so and leaves the
// settings file to the other window.
class SecondWindowTest : public MainWindowTest {};

TEST_F(SecondWindowTest, SaysSoAndSavesNothing) {
  start();
  window->convertPair("10 06", "+20 12");
  quit();
  const std::string saved = testing::ReadFile(settingsFile());
  start();
  window->settingsHeldElsewhere(" (process 42 on host)");
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_TRUE(dialogs->messages[0].startsWith("Another Orvanta window is using the settings in "));
  EXPECT_TRUE(dialogs->messages[0].contains("(process 42 on host)"));
  window->convertPair("05 35", "-05 23");
  const auto* note = window->findChild<QLabel*>("notSaving");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), "Not saving: another window uses these settings");
  EXPECT_TRUE(note->isVisible());
  window->exactEpochsItem->setChecked(true);
  quit();
  EXPECT_EQ(testing::ReadFile(settingsFile()), saved);
}

}  // namespace
}  // namespace orvanta
