#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <csignal>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "gui/DisplayText.h"
#include "gui/shell/InstanceLock.h"
#include "gui/shell/MainWindowFixture.h"
#include "support/WindowParts.h"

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
  window->settingsHeldElsewhere(" (process 42 on host)", ToQString(settingsFile().string() + ".lock"));
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_TRUE(dialogs->messages[0].startsWith("Another Orvanta window is using the settings in "));
  EXPECT_TRUE(dialogs->messages[0].contains("(process 42 on host)"));
  window->convertPair("05 35", "-05 23");
  const auto* note = window->findChild<QLabel*>("notSaving");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), "Not saving: another window uses these settings");
  EXPECT_TRUE(note->isVisible());
  testing::Parts(window).exactEpochsItem->setChecked(true);
  quit();
  EXPECT_EQ(testing::ReadFile(settingsFile()), saved);
}

namespace fs = std::filesystem;
using State = InstanceLock::State;

// A lock the program finds where it looks, planted before it looks.
struct PlantedLock {
  const char* label;
  std::function<void(const fs::path& lock)> plant;
  State state;
  QString problem;  // "" when there is none to tell
};

void Plant(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<PlantedLock> PlantedLocks() {
  return {
      {"no lock", [](const fs::path&) {}, State::Held, ""},
      {"an empty file", [](const fs::path& lock) { Plant(lock, ""); }, State::Doubtful,
       "it is empty or damaged"},
      {"garbage", [](const fs::path& lock) { Plant(lock, "garbage\n\x01\x02"); }, State::Doubtful,
       "it is empty or damaged"},
      {"a lock of another computer",
       [](const fs::path& lock) { Plant(lock, "4242\norvanta\nfar-away-host\n"); }, State::Doubtful,
       "it was made by process 4242 on the computer \u201Cfar-away-host\u201D, where this one cannot see "
       "whether that process still runs"},
      {"a folder", [](const fs::path& lock) { fs::create_directories(lock); }, State::Doubtful,
       "it is a folder"},
      {"a dangling link",
       [](const fs::path& lock) {
         fs::create_directories(lock.parent_path());
         fs::create_symlink("nowhere", lock);
       },
       State::Doubtful, "it is a symbolic link"},
      {"a FIFO",
       [](const fs::path& lock) {
         fs::create_directories(lock.parent_path());
         ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
       },
       State::Doubtful, "it is a pipe (FIFO), not a file"},
      {"a huge file", [](const fs::path& lock) { Plant(lock, "1\n" + std::string(1 << 20, 'x')); },
       State::Doubtful, "it is too large to be a lock file"},
      {"a settings folder that is a file", [](const fs::path& lock) { Plant(lock.parent_path(), "a file"); },
       State::CannotMake, "Not a directory"},
  };
}

// Kills the test program rather than let a lock that blocks hang the suite.
class Watchdog {
public:
  Watchdog() { ::alarm(30); }
  ~Watchdog() { ::alarm(0); }
};

// Every kind of lock found is told apart from a live window's, without
// blocking on one that is not a file.
TEST(InstanceLockTest, ALiveWindowIsToldApartFromALockThatCannotBeReadOrMade) {
  int index = 0;
  for (const PlantedLock& planted : PlantedLocks()) {
    SCOPED_TRACE(planted.label);
    testing::TempFolder folder;
    const fs::path settings = folder / std::to_string(++index) / "Preferences.xml";
    planted.plant(settings.string() + ".lock");
    const Watchdog watchdog;
    const InstanceLock lock(settings);
    EXPECT_EQ(lock.state(), planted.state);
    EXPECT_EQ(lock.file(), ToQString(settings.string() + ".lock"));
    EXPECT_EQ(lock.problem(), planted.problem);
    EXPECT_EQ(lock.holder(), "");
  }
  testing::TempFolder folder;
  const InstanceLock first(folder / "Preferences.xml");
  const InstanceLock second(folder / "Preferences.xml");
  EXPECT_EQ(second.state(), State::OtherWindow);
  EXPECT_EQ(second.problem(), "");
}

class LockWindowTest : public MainWindowTest {
protected:
  fs::path lockFile() const { return settingsFile().string() + ".lock"; }
  // The list saved, then a lock planted, then the window started with it.
  std::string startWithLock(const PlantedLock& planted, std::vector<bool> answers) {
    start();
    window->convertPair("10 06", "+20 12");
    quit();
    const std::string saved = testing::ReadFile(settingsFile());
    planted.plant(lockFile());
    start();
    dialogs->questionAnswers = std::move(answers);
    lock.emplace(settingsFile());
    window->checkSettingsLock(*lock);
    return saved;
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    lock.reset();
  }
  std::optional<InstanceLock> lock;
};

// A lock that may be left over is taken over when the user says so; the
// window then saves as usual, and holds the lock while it is open.
TEST_F(LockWindowTest, ALockLeftOverIsTakenOverWhenTheUserSaysSo) {
  for (const PlantedLock& planted : PlantedLocks()) {
    if (planted.state != State::Doubtful) continue;
    SCOPED_TRACE(planted.label);
    fs::remove_all(settingsFile().parent_path());
    const Watchdog watchdog;
    const std::string saved = startWithLock(planted, {true});
    ASSERT_EQ(dialogs->questions.size(), 1);
    const QString question = dialogs->questions[0];
    EXPECT_TRUE(question.startsWith("The settings in ")) << question.toStdString();
    EXPECT_TRUE(question.contains(QuotedFileName(ToQString(lockFile().string()))));
    EXPECT_TRUE(question.contains("but " + planted.problem + "."));
    EXPECT_TRUE(question.endsWith("Take the lock over?"));
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_TRUE(lock->held());
    EXPECT_EQ(window->findChild<QLabel*>("notSaving"), nullptr);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lockFile())));
    window->convertPair("05 35", "-05 23");
    quit();
    EXPECT_NE(testing::ReadFile(settingsFile()), saved);
    EXPECT_NE(testing::ReadFile(settingsFile()).find("05 35.0"), std::string::npos);
    lock.reset();
  }
}

// Declined, the window works as usual, says it does not save, and leaves
// the settings and the lock as they were.
TEST_F(LockWindowTest, ALockLeftOverIsLeftAloneWhenTheUserSaysNo) {
  for (const PlantedLock& planted : PlantedLocks()) {
    if (planted.state != State::Doubtful) continue;
    SCOPED_TRACE(planted.label);
    fs::remove_all(settingsFile().parent_path());
    const Watchdog watchdog;
    const std::string saved = startWithLock(planted, {false});
    ASSERT_EQ(dialogs->questions.size(), 1);
    EXPECT_FALSE(lock->held());
    const auto* note = window->findChild<QLabel*>("notSaving");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), "Not saving: these settings are marked as in use");
    window->convertPair("05 35", "-05 23");
    quit();
    EXPECT_EQ(testing::ReadFile(settingsFile()), saved);
    EXPECT_TRUE(fs::exists(fs::symlink_status(lockFile())));
    lock.reset();
  }
}

TEST_F(LockWindowTest, ALockThatCannotBeTakenOverIsTold) {
  const PlantedLock folderWithAFile{"a folder that is not empty",
                                    [](const fs::path& lock) { Plant(lock / "something", "kept"); },
                                    State::Doubtful, "it is a folder"};
  const std::string saved = startWithLock(folderWithAFile, {true});
  EXPECT_FALSE(lock->held());
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_EQ(dialogs->messages[0],
            QString("The lock file %1 could not be taken over (Directory not empty). This "
                    "window does not save its workspace when it closes.")
                .arg(QuotedFileName(ToQString(lockFile().string()))));
  window->convertPair("05 35", "-05 23");
  quit();
  EXPECT_EQ(testing::ReadFile(settingsFile()), saved);
  EXPECT_EQ(testing::ReadFile(lockFile() / "something"), "kept");
}

// A lock that cannot be made is no other window: the user is told why,
// and the window still saves when it can.
TEST_F(LockWindowTest, ALockThatCannotBeMadeIsToldWithItsReason) {
  start();
  testing::WriteFile(folder / "a file", "not a folder");
  lock.emplace(folder / "a file" / "Preferences.xml");
  ASSERT_EQ(lock->state(), State::CannotMake);
  window->checkSettingsLock(*lock);
  EXPECT_TRUE(dialogs->questions.isEmpty());
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_TRUE(dialogs->messages[0].contains(
      "cannot be marked as in use: the lock file \u201CPreferences.xml.lock\u201D cannot be made (Not a "
      "directory)."))
      << dialogs->messages[0].toStdString();
  EXPECT_EQ(window->findChild<QLabel*>("notSaving"), nullptr);
  window->convertPair("05 35", "-05 23");
  quit();
  EXPECT_NE(testing::ReadFile(settingsFile()).find("05 35.0"), std::string::npos);
}

// A live window's lock: this one says so, names the lock file, and saves
// nothing.
TEST_F(LockWindowTest, AnotherWindowsLockIsNamed) {
  start();
  const InstanceLock other(settingsFile());
  lock.emplace(settingsFile());
  window->checkSettingsLock(*lock);
  EXPECT_TRUE(dialogs->questions.isEmpty());
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_TRUE(dialogs->messages[0].startsWith("Another Orvanta window is using the settings in "));
  EXPECT_TRUE(
      dialogs->messages[0].contains(QString(" (process %1 on ").arg(QCoreApplication::applicationPid())));
  EXPECT_TRUE(dialogs->messages[0].endsWith(
      QString("(The settings are marked as in use by the lock file %1.)").arg(QuotedFileName(lock->file()))));
}

// The program itself gets past a lock that is a FIFO to its event loop.
TEST(InstanceLockProgramTest, AFifoLockDoesNotBlockTheStart) {
  testing::TempFolder config;
  fs::create_directories(config / "Orvanta");
  ASSERT_EQ(::mkfifo((config / "Orvanta" / "Preferences.xml.lock").c_str(), 0600), 0);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("XDG_CONFIG_HOME", ToQString(config.path().string()));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(ORVANTA_APP), {});
  ASSERT_TRUE(program.waitForStarted());
  // The quit signals are caught from just before the event loop runs.
  const std::string status = "/proc/" + std::to_string(program.processId()) + "/status";
  bool running = false;
  for (int tries = 0; tries < 1000 && !running; ++tries) {
    std::ifstream lines(status);
    for (std::string line; std::getline(lines, line);)
      if (line.starts_with("SigCgt:"))
        running = (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    if (!running) QTest::qWait(10);
  }
  EXPECT_TRUE(running);
  program.kill();
  program.waitForFinished();
}

}  // namespace
}  // namespace orvanta
