/*
 * Tests that QuitSignals turns SIGTERM, SIGHUP and SIGINT into its received signal, which carries
 * the signal number and is delivered through the Qt event loop. One test connects received to a
 * queued close of a window. Another checks that destroying QuitSignals puts back the earlier
 * SIGTERM handler. The last test forks and runs the real program offscreen, with a temporary
 * config folder. It waits until /proc shows a handler for the signal, sends the signal, and
 * expects a normal exit and a saved Preferences.xml.
 */
#include "gui/shell/QuitSignals.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "support/TempFolder.h"

namespace orvanta {
namespace {

TEST(QuitSignals, EachSignalArrivesThroughTheEventLoop) {
  QuitSignals quitSignals;
  QSignalSpy spy(&quitSignals, &QuitSignals::received);
  for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signalNumber);
    spy.clear();
    ASSERT_EQ(::raise(signalNumber), 0);
    // The count check covers an emission that was recorded before the wait, since wait only
    // reports new emissions.
    ASSERT_TRUE(spy.count() > 0 || spy.wait(10'000));
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), signalNumber);
  }
}

TEST(QuitSignals, ClosesTheWindowItIsConnectedTo) {
  QWidget window;
  window.show();
  QuitSignals quitSignals;
  QObject::connect(&quitSignals, &QuitSignals::received, &window,
                   [&window] { QMetaObject::invokeMethod(&window, "close", Qt::QueuedConnection); });
  ASSERT_EQ(::raise(SIGHUP), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 10'000));
}

TEST(QuitSignals, PutsBackThePreviousHandlers) {
  // Passing a null new action only reads the current disposition; the inner block builds and
  // destroys QuitSignals between the two reads.
  struct sigaction before {};
  ::sigaction(SIGTERM, nullptr, &before);
  { QuitSignals quitSignals; }
  struct sigaction after {};
  ::sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// SigCgt is a hex mask in which bit n-1 is set when signal n is caught. For SIGTERM (15) that is
// bit 14, value 0x4000. substr(7) drops "SigCgt:", and stoull skips the tab after it. The function
// returns false if the file or line is absent.
bool CatchesSignal(pid_t process, int signalNumber) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("SigCgt:"))
      return (std::stoull(line.substr(7), nullptr, 16) >> (signalNumber - 1)) & 1;
  }
  return false;
}

// The program itself, stopped by a signal as at a logout: it saves the
// workspace as the close box does and ends normally.
TEST(QuitSignals, TheProgramSavesWhenToldToEnd) {
  for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signalNumber);
    testing::TempFolder config;
    const pid_t child = ::fork();
    if (child == 0) {
      ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      ::execl(ORVANTA_APP, ORVANTA_APP, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Waits for the handler to be there, not for a length of time; the
    // bound only keeps a broken build from hanging the suite.
    for (int tries = 0; tries < 3000 && !CatchesSignal(child, signalNumber); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::kill(child, signalNumber);
    int status = 0;
    ::waitpid(child, &status, 0);
    // WIFEXITED is false when the signal killed the process, so only a handled signal followed by
    // exit code 0 passes.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(std::filesystem::exists(config / "Orvanta" / "Preferences.xml"));
  }
}

}  // namespace
}  // namespace orvanta
