#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QIcon>

#include "gui/shell/App.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/QuitSignals.h"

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

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayAvailable(argc, argv)) {
    std::fputs(
        "orvanta: no display found (DISPLAY and WAYLAND_DISPLAY are not set).\n"
        "Run it on a desktop, or use orvanta-convert for conversions without a window.\n",
        stderr);
    return 1;
  }
  orvanta::App app(argc, argv);
  app.setWindowIcon(QIcon(QStringLiteral(":/orvanta.png")));
  app.Open();
  int status = 0;
  {
    orvanta::MainWindow window(*app.prefs);
    // A logout or `kill` closes the window as its close box does, so the
    // workspace is saved before the program ends.
    orvanta::QuitSignals quitSignals;
    QObject::connect(&quitSignals, &orvanta::QuitSignals::received, &window,
                     [&window] { QMetaObject::invokeMethod(&window, "close", Qt::QueuedConnection); });
    window.open();
    window.show();
    status = app.exec();
  }
  app.Close();
  return status;
}
