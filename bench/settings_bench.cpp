// The settings file of a 100,000-row result list: building and saving its
// text, and loading it back, against plain std::ofstream / std::ifstream of
// the same bytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/AtomicFileWriter.h"
#include "core/settings/XMLDictionary.h"
#include "support/SettingsText.h"

namespace orvanta {
namespace {

constexpr int kRows = 100'000;

// Eleven fixed keys plus an RA and a Dec text per row, so 200,011 entries; row 65 gets "17 05.5"
// and "+65 15.0".
Dictionary WorkspaceSettings() {
  Dictionary settings;
  settings.SetValue("MWin.Left", Variant("120"));
  settings.SetValue("MWin.Top", Variant("80"));
  settings.SetValue("MWin.Height", Variant("640"));
  settings.SetValue("fromEpochA", Variant(R"({"epochPopup":1,"epochDate":"1950-01-01"})"));
  settings.SetValue("toEpochA", Variant(R"({"epochPopup":2,"epochDate":"2000-01-01"})"));
  settings.SetValue("inFormat", Variant("HH MM\t+DD MM\tY\t1\t1"));
  settings.SetValue("outFormat", Variant("HH MM SS\t+DD MM SS\tY\t1\t0"));
  settings.SetValue("DataEntryMask", Variant(true));
  settings.SetValue("fileFormat", Variant("Tab-separated"));
  settings.SetValue("ListFormat", Variant("Tab-separated"));
  settings.SetValue("nContents", Variant(std::int64_t{kRows}));
  for (int row = 0; row < kRows; ++row) {
    const std::string index = std::to_string(row);
    const int minutes = row % 60;
    // The " 0" pads single-digit minutes: 5 becomes "05".
    settings.SetValue("Contents.RA." + index, Variant(std::to_string(row % 24) + (minutes < 10 ? " 0" : " ") +
                                                      std::to_string(minutes) + ".5"));
    std::string dec = "+";
    dec += std::to_string(row % 90);
    dec += " 15.0";
    settings.SetValue("Contents.Dec." + index, Variant(dec));
  }
  return settings;
}

// Creates a temporary folder holding the settings saved through XMLDictionary and the same text
// written plainly, so the load and read benchmarks have files from the start.
struct Fixture {
  Fixture() {
    // mkdtemp replaces the trailing XXXXXX in pattern's own buffer, so pattern then names the
    // created folder; on failure the temporary directory itself is used.
    std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-bench-XXXXXX").string();
    folder =
        ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::temp_directory_path();
    // settings is already built here: default member initialisers run before the constructor body.
    text = testing::ExportXMLString(settings);
    xmlFile = folder / "Preferences.xml";
    plainFile = folder / "plain.xml";
    XMLDictionary::SaveXML(settings, FolderItem(xmlFile));
    // The same bytes, written once for the plain read benchmarks.
    std::ofstream(plainFile, std::ios::binary) << text;
  }
  ~Fixture() {
    std::error_code ignored;
    // The error_code overload, so a failed removal throws nothing from the destructor.
    std::filesystem::remove_all(folder, ignored);
  }

  Dictionary settings = WorkspaceSettings();
  std::filesystem::path folder;
  std::string text;
  std::filesystem::path xmlFile;
  std::filesystem::path plainFile;
};

// A function-local static, built on the first call and shared by every benchmark.
Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

// Built before the first benchmark starts its clock.
[[maybe_unused]] const Fixture& kPrepared = Shared();

// Throughput counts the exported text's size per iteration in every benchmark, so their
// bytes-per-second figures compare directly; file_bytes records that size once.
void SetBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Shared().text.size()));
  state.counters["file_bytes"] = static_cast<double>(Shared().text.size());
}

void BM_ExportXMLString(benchmark::State& state) {
  // DoNotOptimize keeps the exported string from being discarded unused.
  for (auto _ : state) benchmark::DoNotOptimize(testing::ExportXMLString(Shared().settings));
  SetBytes(state);
}

void BM_SaveXML(benchmark::State& state) {
  // Saves over the same file in each iteration.
  for (auto _ : state)
    benchmark::DoNotOptimize(XMLDictionary::SaveXML(Shared().settings, FolderItem(Shared().xmlFile)));
  SetBytes(state);
}

// The same text saved without building it: the cost of the temporary file,
// fsync and rename alone.
void BM_WriteFileAtomically(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(WriteFileAtomically(Shared().xmlFile, Shared().text));
  SetBytes(state);
}

void BM_PlainOfstream(benchmark::State& state) {
  for (auto _ : state) {
    // Opening with trunc and closing at the end of each iteration keep the open, truncate and
    // close costs inside the timing.
    std::ofstream stream(Shared().plainFile, std::ios::binary | std::ios::trunc);
    stream.write(Shared().text.data(), static_cast<std::streamsize>(Shared().text.size()));
  }
  SetBytes(state);
}

// The same bytes line by line, as a plain text settings file would be written.
void BM_PlainOfstreamLines(benchmark::State& state) {
  for (auto _ : state) {
    std::ofstream stream(Shared().plainFile, std::ios::binary | std::ios::trunc);
    std::string_view rest = Shared().text;
    // Writes each newline-ended piece with its own insertion; text after the last newline is not
    // written.
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1)) {
      stream << rest.substr(0, end) << '\n';
    }
  }
  SetBytes(state);
}

void BM_LoadXML(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh Dictionary in each iteration, so every load starts empty.
    Dictionary settings;
    benchmark::DoNotOptimize(XMLDictionary::LoadXML(settings, FolderItem(Shared().xmlFile)));
  }
  SetBytes(state);
}

void BM_PlainIfstream(benchmark::State& state) {
  for (auto _ : state) {
    std::ifstream stream(Shared().plainFile, std::ios::binary);
    // Sized in advance, so one read fills it with the file's known length.
    std::string text(Shared().text.size(), '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    benchmark::DoNotOptimize(text);
  }
  SetBytes(state);
}

void BM_PlainIfstreamLines(benchmark::State& state) {
  for (auto _ : state) {
    std::ifstream stream(Shared().plainFile, std::ios::binary);
    std::string line;
    std::size_t bytes = 0;
    while (std::getline(stream, line)) bytes += line.size() + 1;
    benchmark::DoNotOptimize(bytes);
  }
  SetBytes(state);
}

// Each benchmark is registered in this order and reported in milliseconds.
BENCHMARK(BM_ExportXMLString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveXML)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFileAtomically)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainOfstream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainOfstreamLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadXML)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainIfstream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainIfstreamLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
