// A million-row workspace as a user meets it, one phase per run so that each
// start is a fresh process (peak memory is the process's own):
//   gui_million_rows_main_bench save LIST   imports LIST and closes the window
//   gui_million_rows_main_bench start       opens the saved workspace, waits
//                                           for every row, then closes
//   gui_million_rows_main_bench change      the same, with one row added
//                                           before the close, which saves
//   gui_million_rows_main_bench delete|clear|format   the same, with the first
//                                           row deleted, the list cleared or
//                                           the output format changed
// The settings folder is $XDG_CONFIG_HOME (set it to a scratch folder).
// Times are printed in seconds from the start of main().
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QComboBox>
#include <QTableView>
#include <string>
#include "gui/formats/FormatSelector.h"
#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
#include <sys/resource.h>

#include "core/settings/Preferences.h"
#include "core/workspace/SavedWorkspace.h"
#include "gui/QtText.h"
#include "gui/workspace/Dialogs.h"
#include "gui/shell/MainWindow.h"
#include "gui/workspace/ResultListModel.h"

namespace orvanta {
namespace {

QElapsedTimer sinceStart;

double Seconds() { return static_cast<double>(sinceStart.nsecsElapsed()) / 1e9; }

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Answers the import's file dialog with the list and its progress silently.
class ScriptedDialogs : public Dialogs {
public:
  explicit ScriptedDialogs(QString listFile) : listFile(std::move(listFile)) {}
  QString openFile(QWidget*, const FileRequest&) override { return listFile; }
  void message(QWidget*, const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
  QString report(QWidget*, const QString& summary, const QString&, const QString&) override {
    message(nullptr, summary);
    return {};
  }
  std::unique_ptr<Progress> progress(QWidget*, const QString&, qint64) override {
    struct Silent : Progress {
      bool update(qint64) override { return true; }
    };
    return std::make_unique<Silent>();
  }

private:
  QString listFile;
};

// The moment the window went from the screen.
class HideTime : public QObject {
public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide && seconds < 0) seconds = Seconds();
    return false;
  }
  double seconds = -1;
};

const ResultListModel& ListModel(const MainWindow& window) {
  return *window.findChild<ResultListModel*>(QStringLiteral("model"));
}

void WaitFor(const std::function<bool()>& done) {
  while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

int SaveAfterImport(const QString& listFile) {
  auto workspace =
      std::make_unique<SavedWorkspace>(std::make_unique<Preferences>("Orvanta", "Preferences.xml"));
  MainWindow window(*workspace, ".");
  window.setDialogs(std::make_unique<ScriptedDialogs>(listFile));
  window.open();
  window.show();
  bool restored = false;
  QObject::connect(&window, &MainWindow::savedListRestored, [&restored] { restored = true; });
  WaitFor([&] { return restored; });
  QApplication::processEvents();
  window.clearList();
  const double importStart = Seconds();
  window.importList();
  const double importEnd = Seconds();
  HideTime hidden;
  window.installEventFilter(&hidden);
  window.close();
  // The store outlives the window, which lets go of the rows in it.
  workspace->settings().Close();
  const double saved = Seconds();
  std::printf("rows %d\nimport_s %.3f\nsave_at_exit_s %.3f\nwindow_gone_s %.3f\npeak_MB %.0f\n",
              ListModel(window).rowCount(), importEnd - importStart, saved - importEnd,
              hidden.seconds - importEnd, PeakMegabytes());
  return 0;
}

// What the user does before closing: "change" adds a row, "delete" deletes
// the first, "clear" clears the list, "format" gives the output RA three
// decimals (the list is converted again); "start" nothing.
void Change(MainWindow& window, const std::string& change) {
  if (change == "change") window.convertPair("12 30.0", "+45 00.0");
  if (change == "delete") {
    window.findChild<QTableView*>(QStringLiteral("list"))->selectRow(0);
    window.deleteSelectedRows();
  }
  if (change == "clear") window.clearList();
  if (change == "format")
    window.findChildren<FormatSelector*>()[1]
        ->findChild<QComboBox*>(QStringLiteral("raDecimals"))
        ->setCurrentIndex(3);
}

// As the program starts: the settings are opened while Qt starts.
int StartAndClose(std::future<std::unique_ptr<SavedWorkspace>> saved, const char* change) {
  auto workspace = saved.get();
  workspace->settings().MakeFolder();
  const std::int64_t expected = workspace->settings().IntegerValue("nContents", 0);
  const double settingsRead = Seconds();
  MainWindow window(*workspace, ".");
  window.open();
  window.show();
  QApplication::processEvents();
  const double shown = Seconds();
  WaitFor([&] { return ListModel(window).rowCount() >= expected; });
  // The rows are in; one more turn of the loop paints them.
  QApplication::processEvents();
  const double allRows = Seconds();
  const double peak = PeakMegabytes();
  Change(window, change);
  const double closing = Seconds();
  HideTime hidden;
  window.installEventFilter(&hidden);
  window.close();
  // The store outlives the window, which lets go of the rows in it.
  workspace->settings().Close();
  const double closed = Seconds();
  std::printf(
      "rows %d\nsettings_read_s %.3f\nwindow_shown_s %.3f\nall_rows_s %.3f\npeak_MB %.0f\nclose_s "
      "%.3f\nwindow_gone_s %.3f\n",
      ListModel(window).rowCount(), settingsRead, shown, allRows, peak, closed - closing,
      hidden.seconds - closing);
  return 0;
}

}  // namespace
}  // namespace orvanta

int main(int argc, char** argv) {
  orvanta::sinceStart.start();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const bool starts =
      argc == 2 && (std::strcmp(argv[1], "start") == 0 || std::strcmp(argv[1], "change") == 0 ||
                    std::strcmp(argv[1], "delete") == 0 || std::strcmp(argv[1], "clear") == 0 ||
                    std::strcmp(argv[1], "format") == 0);
  std::future<std::unique_ptr<orvanta::SavedWorkspace>> settings;
  if (starts) settings = std::async(std::launch::async, orvanta::SavedWorkspace::Open);
  QApplication application(argc, argv);
  if (argc == 3 && std::strcmp(argv[1], "save") == 0)
    return orvanta::SaveAfterImport(QString::fromLocal8Bit(argv[2]));
  if (starts) return orvanta::StartAndClose(std::move(settings), argv[1]);
  std::fprintf(stderr, "usage: %s save LIST | start | change | delete | clear | format\n", argv[0]);
  return 2;
}
