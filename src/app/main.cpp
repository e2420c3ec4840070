#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>

#include <QIcon>
#include <QTimer>

#include "core/Platform.h"
#include "core/workspace/SavedWorkspace.h"
#include "gui/shell/App.h"
#include "gui/shell/CommandLine.h"
#include "gui/shell/InstanceLock.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/QuitSignals.h"
#include "gui/QtText.h"

namespace {

// Qt ends the process when it cannot reach a display; say so plainly first.
// A platform named on the command line or in the environment is Qt's to try.
bool DisplayAvailable(int argc, char** argv) {
#if defined(__linux__) || defined(__FreeBSD__)
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0) return true;
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
#else
  (void)argc;
  (void)argv;
  return true;
#endif
}

// Prints the answer to --help or --version; false for any other request.
bool Answered(const orvanta::CommandLine& line) {
  using Request = orvanta::CommandLine::Request;
  if (line.request != Request::Help && line.request != Request::Version) return false;
  const QString text =
      line.request == Request::Help ? orvanta::CommandLine::HelpText() : orvanta::CommandLine::VersionText();
  std::fputs(text.toLocal8Bit().constData(), stdout);
  return true;
}

// --help and --version answer before any display is looked for; the raw
// arguments may still hold Qt's own options (-platform ...), which Qt takes
// out once the application exists.
bool AnsweredWithoutWindow(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return Answered(orvanta::CommandLine::Parse(arguments));
}

// The window on the saved workspace, until it closes; the exit status.
int RunWindow(orvanta::App& app, const orvanta::CommandLine& line) {
  int status = 0;
  bool quitUnsaved = false;
  {
    orvanta::InstanceLock lock(app.workspace->settings().file());
    orvanta::MainWindow window(*app.workspace, app.decimalSeparator());
    // A logout or `kill` closes the window as its close box does, so the
    // workspace is saved before the program ends.
    orvanta::QuitSignals quitSignals;
    QObject::connect(&quitSignals, &orvanta::QuitSignals::received, &window,
                     [&window] { QMetaObject::invokeMethod(&window, "close", Qt::QueuedConnection); });
    // Named files join the list after the saved one has been put back.
    QObject::connect(
        &window, &orvanta::MainWindow::savedListRestored, &window,
        [&window, files = line.files] {
          for (const QString& file : files) window.importFile(file);
        },
        Qt::QueuedConnection);
    window.open();
    window.fitScreen();
    window.show();
    QTimer::singleShot(0, &window, [&window, &lock] { window.checkSettingsLock(lock); });
    status = app.exec();
    quitUnsaved = window.quitUnsaved();
  }
  // Quit without saving after a failed save: nothing more is written, and
  // the status says the workspace was not saved.
  if (quitUnsaved) {
    app.workspace.reset();
    if (status == 0) status = 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (AnsweredWithoutWindow(argc, argv)) return 0;
  if (!DisplayAvailable(argc, argv)) {
    std::fputs(
        "orvanta: no display found (DISPLAY and WAYLAND_DISPLAY are not set).\n"
        "Run it on a desktop, or use orvanta-convert for conversions without a window.\n",
        stderr);
    return 1;
  }
  // The settings are looked at while Qt connects to the display, so that a
  // long list's file costs the window nothing. The folder is settled first:
  // the environment is Qt's while it starts.
  orvanta::platform::setApplicationDataFolder(orvanta::platform::applicationDataFolder());
  auto workspace = std::async(std::launch::async, orvanta::SavedWorkspace::Open);
  orvanta::App app(argc, argv);
  const auto line = orvanta::CommandLine::Parse(app.arguments());
  if (Answered(line)) return 0;
  if (line.request == orvanta::CommandLine::Request::Mistake) {
    std::fprintf(stderr, "orvanta: %s\nTry 'orvanta --help'.\n", line.mistake.toLocal8Bit().constData());
    return 2;
  }
  app.setWindowIcon(QIcon(QStringLiteral(":/orvanta.png")));
  app.Open(workspace.get());
  const int status = RunWindow(app, line);
  app.Close();
  return status;
}
