// What the window makes of a settings file it cannot take as it stands:
// the user is told, nothing stored is changed behind their back, and the
// window comes up where it can be seen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "core/workspace/WorkspaceState.h"
#include "gui/shell/MainWindowFixture.h"
#include "support/AllocationLimit.h"
#include "support/WindowParts.h"

namespace orvanta {
namespace {

class UntrustedSettingsTest : public MainWindowTest {
protected:
  // Three labelled rows saved as the window saves them, then one row's RA
  // text changed as an earlier version that re-wrote it would.
  void saveLabelledListChangedElsewhere() {
    {
      Preferences prefs("Orvanta", "Preferences.xml");
      WorkspaceState saved;
      saved.rows = std::vector<StoredRow>{{"12 30.0", "+45 00.0", true, 12.5, 45.0, "Alpha"},
                                          {"01 02.0", "-03 04.0", true, 1.0333, -3.0667, "Beta"},
                                          {"23 59.0", "+89 59.0", true, 23.983, 89.983, "Gamma"}};
      saved.Write(prefs);
      ASSERT_TRUE(prefs.Close());
    }
    Preferences prefs("Orvanta", "Preferences.xml");
    prefs.SetValue("Contents.RA.1", std::string("01 03.0"));
    ASSERT_TRUE(prefs.Close());
  }
  QString shown(int row, int column) {
    return testing::Parts(window).model->index(row, column).data().toString();
  }
  // The stored blocks of the list, as bytes.
  std::vector<std::uint8_t> storedBlock(const char* key) {
    const Preferences prefs("Orvanta", "Preferences.xml");
    const Variant* value = prefs.Find(key);
    return value && value->get<MemoryBlock>() ? value->get<MemoryBlock>()->bytes
                                              : std::vector<std::uint8_t>{};
  }
};

// Labels that cannot be matched to their rows any more are told, and kept
// in the file while the list is as it was restored.
TEST_F(UntrustedSettingsTest, LabelsThatNoLongerMatchAreToldAndKeptUntilTheListChanges) {
  saveLabelledListChangedElsewhere();
  const std::vector<std::uint8_t> labels = storedBlock("Contents.Labels");
  const std::vector<std::uint8_t> positions = storedBlock("Contents.Positions");
  ASSERT_FALSE(labels.empty());
  start();
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 3);
  EXPECT_EQ(shown(0, 0), "Alpha");
  EXPECT_EQ(shown(1, 0), "");
  EXPECT_EQ(shown(1, 1), "01 03.0");
  EXPECT_EQ(shown(2, 0), "Gamma");
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_EQ(dialogs->messages[0],
            "Some saved labels could not be matched to their rows and are not shown (2 were put back). The "
            "settings file keeps them until the list is changed.");
  quit();
  EXPECT_EQ(storedBlock("Contents.Labels"), labels);
  EXPECT_EQ(storedBlock("Contents.Positions"), positions);
  const std::string unchanged = testing::ReadFile(settingsFile());

  start();
  EXPECT_EQ(dialogs->messages.size(), 1);
  quit();
  EXPECT_EQ(testing::ReadFile(settingsFile()), unchanged);

  start();
  window->convertPair("05 00", "+05 00");
  quit();
  start();
  EXPECT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join("\n").toStdString();
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 4);
  EXPECT_EQ(shown(0, 0), "Alpha");
  EXPECT_EQ(shown(1, 0), "");
  EXPECT_EQ(shown(2, 0), "Gamma");
}

// Memory that runs out while a long saved list comes back ends the restore:
// the user is told, and the list stays in the file as it was.
TEST_F(UntrustedSettingsTest, ASavedListTooLargeForTheMemoryStaysInTheFile) {
  {
    Preferences prefs("Orvanta", "Preferences.xml");
    WorkspaceState saved;
    saved.rows.emplace();
    for (int i = 0; i < 60'000; ++i)
      saved.rows->push_back({"10 06." + std::to_string(i % 10), "+20 12.0", true, 10.1, 20.2});
    saved.Write(prefs);
    ASSERT_TRUE(prefs.Close());
  }
  startBeforeTheList();
  workspace->settings().FinishReading();  // memory runs short for the list, not for reading the file
  {
    const testing::AllocationLimit limit(512 * 1024);
    window->restoreRows();
    EXPECT_GT(testing::AllocationLimit::refused(), 0u);
  }
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 0);
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_EQ(dialogs->messages[0],
            "There is not enough memory to restore the saved list. It stays in the settings "
            "file as it is; rows added in this window are not saved.");
  window->convertPair("05 35", "-05 23");
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 1);
  quit();
  Preferences saved("Orvanta", "Preferences.xml");
  EXPECT_EQ(saved.IntegerValue("nContents", 0), 60'000);
  EXPECT_EQ(saved.TextValue("Contents.RA.59999", ""), "10 06.9");
  EXPECT_EQ(saved.TextValue("Contents.RA.0", ""), "10 06.0");
}

// An input format naming a layout this version does not know gives way to
// the default before any row is read: the rows keep their texts, in the
// list and in the file.
TEST_F(UntrustedSettingsTest, AnUnknownInputLayoutFallsBackBeforeTheRowsAreRead) {
  {
    Preferences prefs("Orvanta", "Preferences.xml");
    prefs.SetValue("inFormat", std::string("HH MM MS\t+DD MM\tY\t1\t1"));
    prefs.SetValue("nContents", std::int64_t{1});
    prefs.SetValue("Contents.RA.0", std::string("12 30.0"));
    prefs.SetValue("Contents.Dec.0", std::string("+45 00.0"));
    ASSERT_TRUE(prefs.Close());
  }
  start();
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_EQ(dialogs->messages[0],
            "The saved input format names a layout this version does not know (\u201CHH MM MS\u201D); the "
            "default input format is used instead.");
  EXPECT_EQ(testing::Parts(window).inFormat->format().raFormat, "HH MM");
  EXPECT_EQ(testing::Parts(window).inFormat->format().decFormat, "+DD MM");
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 1);
  EXPECT_EQ(cell(0, 0), "12 30.0");
  EXPECT_EQ(cell(0, 1), "+45 00.0");
  quit();
  Preferences saved("Orvanta", "Preferences.xml");
  EXPECT_EQ(saved.TextValue("Contents.RA.0", ""), "12 30.0");
  EXPECT_EQ(RADecFormat(saved.TextValue("inFormat", "")).raFormat, "HH MM");
}

// A place no screen shows any more (a screen taken away, a damaged file)
// puts the window on the primary screen; a place partly off a screen, with
// the title bar to drag it by, is kept.
TEST_F(UntrustedSettingsTest, AWindowPlaceOffEveryScreenIsBroughtBack) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* label;
    int left;
    int top;
    bool kept;
  };
  const Case cases[] = {
      {"far right", screen.right() + 5000, screen.top() + 10, false},
      {"far up", screen.left() + 10, screen.top() - 100000, false},
      {"left of every screen", screen.left() - 5000, screen.top() + 10, false},
      {"below every screen", screen.left() + 10, screen.bottom() + 1, false},
      {"partly off the left edge", screen.left() - 300, screen.top() + 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    {
      Preferences prefs("Orvanta", "Preferences.xml");
      prefs.SetValue("MWin.Left", std::to_string(c.left));
      prefs.SetValue("MWin.Top", std::to_string(c.top));
      ASSERT_TRUE(prefs.Close());
    }
    start();
    if (c.kept) {
      EXPECT_EQ(window->pos(), QPoint(c.left, c.top));
    } else {
      EXPECT_EQ(window->pos(), screen.topLeft());
    }
    quit();
  }
}

}  // namespace
}  // namespace orvanta
