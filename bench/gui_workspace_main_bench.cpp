// The window's heavy paths: the start-up restore of a saved 100,000-row list
// (load the settings, re-convert every row, fill the model), the save at
// exit, and a million-line import into the result list's model.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>

#include "core/Platform.h"
#include "core/settings/Preferences.h"
#include "core/lists/ListImporter.h"
#include "gui/RowsPerStep.h"
#include "gui/workspace/Dialogs.h"
#include "core/workspace/SavedWorkspace.h"
#include "gui/shell/MainWindow.h"
#include "gui/workspace/ResultListModel.h"
#include "gui/workspace/ListFileActions.h"
#include "gui/workspace/ResultListModel.h"

namespace orvanta {
namespace {

// Row count of the saved list: SaveLargeList writes this many rows and stores the same number as
// nContents.
constexpr int kSavedRows = 100000;

// Runs once per process. It clears any folder left by an earlier run, recreates it empty and
// passes it to platform::setApplicationDataFolder, and every benchmark here reaches it before
// constructing a Preferences.
std::filesystem::path BenchFolder() {
  static const auto folder = [] {
    auto path = std::filesystem::temp_directory_path() / "orvanta-bench-settings";
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    platform::setApplicationDataFolder(path);
    return path;
  }();
  return folder;
}

// A settings file holding a 100,000-row list, written once.
void SaveLargeList() {
  BenchFolder();
  Preferences prefs("Orvanta", "Preferences.xml");
  prefs.SetValue("nContents", std::int64_t{kSavedRows});
  // Built from the same spec string that is stored as inFormat below, so the restore reads the
  // rows in the layout they were written in.
  const RADecFormat format(std::string_view("HH MM\t+DD MM\tN\t1\t1"));
  for (int i = 0; i < kSavedRows; ++i) {
    // Spreads the rows evenly: row 50,000 gets 12 h and 0°, and the last row gets just under 24 h
    // and +89°. The double literals keep 24.0 * i out of int arithmetic.
    const double hours = 24.0 * i / kSavedRows;
    const double degrees = -89.0 + 178.0 * i / kSavedRows;
    prefs.SetValue("Contents.RA." + std::to_string(i), format.ExportRA(hours));
    prefs.SetValue("Contents.Dec." + std::to_string(i), format.ExportDec(degrees));
  }
  prefs.SetValue("inFormat", std::string("HH MM\t+DD MM\tN\t1\t1"));
  prefs.SetValue("fromEpochA", std::string(R"({"epochPopup":1,"epochDate":"2000-01-01"})"));
  prefs.Close();
}

void RestoreSavedList(benchmark::State& state) {
  // Rewritten before each benchmark, so each one starts from kSavedRows rows, whatever an earlier
  // one saved on close.
  SaveLargeList();
  for (auto _ : state) {
    SavedWorkspace workspace(std::make_unique<Preferences>("Orvanta", "Preferences.xml"));
    MainWindow window(workspace, ".");
    window.open();
    window.restoreRows();
    benchmark::DoNotOptimize(window.findChild<ResultListModel*>(QStringLiteral("model"))->rowCount());
    // The close is left out of the time, so only construction, open and restoreRows are measured.
    state.PauseTiming();
    window.close();
    state.ResumeTiming();
  }
}
BENCHMARK(RestoreSavedList)->Unit(benchmark::kMillisecond)->Iterations(3);

void SaveListAtExit(benchmark::State& state) {
  SaveLargeList();
  for (auto _ : state) {
    // Building and restoring the window is setup. From ResumeTiming on, the close, the window's
    // release and the settings Close are timed.
    state.PauseTiming();
    auto workspace =
        std::make_unique<SavedWorkspace>(std::make_unique<Preferences>("Orvanta", "Preferences.xml"));
    auto window = std::make_unique<MainWindow>(*workspace, ".");
    window->open();
    window->restoreRows();
    window->convertPair("12 30.0", "+45 00.0");  // one more row, so the file is written
    state.ResumeTiming();
    window->close();
    // The window lets go of its rows before the workspace goes.
    window.reset();
    workspace->settings().Close();
  }
}
BENCHMARK(SaveListAtExit)->Unit(benchmark::kMillisecond)->Iterations(3);

std::filesystem::path MillionLineFile() {
  static const auto file = [] {
    auto path = std::filesystem::temp_directory_path() / "orvanta-bench-million.txt";
    std::FILE* out = std::fopen(path.c_str(), "wb");
    const RADecFormat format;
    for (int i = 0; i < 1000000; ++i) {
      const std::string line =
          format.ExportRA(24.0 * i / 1e6) + "\t" + format.ExportDec(-89.0 + 178.0 * i / 1e6) + "\n";
      std::fputs(line.c_str(), out);
    }
    std::fclose(out);
    return path;
  }();
  return file;
}

void ImportMillionLinesIntoModel(benchmark::State& state) {
  const auto file = MillionLineFile();
  for (auto _ : state) {
    // A bare model with no window or view, so only reading, converting and appending are timed.
    ResultListModel model;
    ListImporter importer(
        file, ListLayout::Tab,
        CoordinateConverter(RADecFormat(), RADecFormat(std::string_view("HH MM SS\t+DD MM SS\tN\t2\t2")),
                            2433282.5, 2451544.5));
    importer.open();
    ResultTable batch;
    bool more = true;
    while (more) {
      // appendRows follows every step, the final one included, before the loop condition is tested
      // again.
      more = importer.step(kRowsPerStep, batch);
      model.appendRows(batch);
    }
    benchmark::DoNotOptimize(model.rowCount());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // ru_maxrss is the whole process's peak resident size (kilobytes on Linux), so this counter
  // includes every earlier benchmark, not only this one.
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(ImportMillionLinesIntoModel)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same import through the window, with the table view attached, as the
// Import button runs it (the progress dialog answered by a silent stand-in).
class SilentDialogs : public Dialogs {
public:
  std::unique_ptr<Progress> progress(QWidget*, const QString&, qint64) override {
    struct Silent : Progress {
      // Answers every update with true and shows nothing.
      bool update(qint64) override { return true; }
    };
    return std::make_unique<Silent>();
  }
};

void ImportMillionLinesIntoWindow(benchmark::State& state) {
  const auto file = MillionLineFile();
  // The window opens the same scratch settings folder that the earlier benchmarks used.
  BenchFolder();
  for (auto _ : state) {
    state.PauseTiming();
    SavedWorkspace workspace(std::make_unique<Preferences>("Orvanta", "Preferences.xml"));
    MainWindow window(workspace, ".");
    window.open();
    window.restoreRows();
    ResultListModel& model = *window.findChild<ResultListModel*>(QStringLiteral("model"));
    // The restored rows are cleared before timing, so the import always fills an empty model.
    model.clear();
    // Shown so that the table view on the model is updated while the import runs.
    window.show();
    SilentDialogs dialogs;
    state.ResumeTiming();
    const ImportOutcome outcome = ImportListFile(
        QString::fromStdString(file.string()), ListLayout::Tab,
        CoordinateConverter(RADecFormat(), RADecFormat(std::string_view("HH MM SS\t+DD MM SS\tN\t2\t2")),
                            2433282.5, 2451544.5),
        model, dialogs, &window);
    benchmark::DoNotOptimize(outcome.rowsAdded);
  }
}
BENCHMARK(ImportMillionLinesIntoWindow)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace orvanta

int main(int argc, char** argv) {
  // The final 0 keeps any platform already set in the environment; otherwise Qt needs no display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
