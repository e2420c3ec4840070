// The list-file path for a million-line catalogue, whole and stage by stage,
// so the slowest stage is known: split a line, read RA and Dec, precess,
// write the four cells, append the row.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "core/epochs/Precession.h"
#include "core/lists/ListExporter.h"
#include "core/lists/ListImporter.h"
#include "core/conversion/ResultHeadings.h"

namespace orvanta {
namespace {

// Julian dates for the conversion. The export headings take the matching years, 1950.0 and 2000.0,
// instead.
constexpr double kB1950 = 2433282.5;
constexpr double kJ2000 = 2451544.5;
// Also serves as ImportMillionLines' item count per iteration, so it must equal the number of
// lines written to the file.
constexpr std::size_t kCatalogueLines = 1000000;

const RADecFormat& InFormat() {
  static const RADecFormat format;  // "HH MM SS" / "+DD MM SS"
  return format;
}
const RADecFormat& OutFormat() {
  static const RADecFormat format(std::string_view("HH MM SS\t+DD MM SS\tN\t2\t2"));
  return format;
}

// mt19937_64 with a fixed seed gives the same engine output everywhere, but
// uniform_real_distribution may map that output differently between standard libraries. The
// reserve avoids regrowing a million-element vector.
std::vector<std::string> CatalogueLines(std::size_t count) {
  std::mt19937_64 random(1950);
  std::uniform_real_distribution<double> ra(0.0, 24.0), dec(-90.0, 90.0);
  std::vector<std::string> lines;
  lines.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    lines.push_back(InFormat().ExportRA(ra(random)) + "\t" + InFormat().ExportDec(dec(random)));
  return lines;
}

// Written once per process under the temp folder and left there after the run, unlike the export
// output.
const std::filesystem::path& CatalogueFile() {
  static const std::filesystem::path file = [] {
    auto path = std::filesystem::temp_directory_path() / "orvanta-bench-catalogue.txt";
    std::FILE* out = std::fopen(path.c_str(), "wb");
    for (const auto& line : CatalogueLines(kCatalogueLines)) {
      std::fputs(line.c_str(), out);
      std::fputc('\n', out);
    }
    std::fclose(out);
    return path;
  }();
  return file;
}

CoordinateConverter Converter() { return CoordinateConverter(InFormat(), OutFormat(), kB1950, kJ2000); }

void ImportMillionLines(benchmark::State& state) {
  const auto& file = CatalogueFile();
  for (auto _ : state) {
    ListImporter importer(file, ListLayout::Tab, Converter());
    importer.open();
    ResultTable rows;
    // step keeps adding rows to the same table until it returns false, so the loop body has
    // nothing left to do.
    while (importer.step(20000, rows)) {
    }
    benchmark::DoNotOptimize(rows.rowCount());
  }
  state.SetItemsProcessed(state.iterations() * kCatalogueLines);
}
BENCHMARK(ImportMillionLines)->Unit(benchmark::kMillisecond)->Iterations(3);

void ExportMillionRows(benchmark::State& state) {
  ResultTable rows;
  {
    ListImporter importer(CatalogueFile(), ListLayout::Tab, Converter());
    importer.open();
    while (importer.step(20000, rows)) {
    }
  }
  const auto out = std::filesystem::temp_directory_path() / "orvanta-bench-export.txt";
  for (auto _ : state) {
    ListExporter exporter(out, ListLayout::Tab);
    exporter.open();
    exporter.writeHeadings(ResultHeadings(1950.0, 2000.0, "."));
    exporter.writeRows(rows, 0, rows.rowCount());
    // Every iteration reopens the same path, writes the headings and all rows from 0 to rowCount,
    // then commits.
    benchmark::DoNotOptimize(exporter.commit());
  }
  state.SetItemsProcessed(state.iterations() * rows.rowCount());
  std::filesystem::remove(out);
}
BENCHMARK(ExportMillionRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// The stages, each on the same 10,000 lines, reported per line.
const std::vector<std::string>& SampleLines() {
  // Same engine and seed as the catalogue, so these are its first 10,000 lines.
  static const auto lines = CatalogueLines(10000);
  return lines;
}

void StageSplit(benchmark::State& state) {
  ListLineSplitter splitter(ListLayout::Tab);
  ListFields fields;
  for (auto _ : state)
    for (const auto& line : SampleLines()) {
      splitter.split(line, fields);
      benchmark::DoNotOptimize(fields.size());
    }
  state.SetItemsProcessed(state.iterations() * SampleLines().size());
}
BENCHMARK(StageSplit);

void StageRead(benchmark::State& state) {
  std::vector<std::pair<std::string, std::string>> fields;
  for (const auto& line : SampleLines()) {
    // RA is the text before the first tab and Dec is the rest. The split is done before timing, so
    // StageRead times only the two imports.
    const auto tab = line.find('\t');
    fields.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  std::string message;
  for (auto _ : state)
    for (const auto& [ra, dec] : fields) {
      benchmark::DoNotOptimize(InFormat().ImportRA(ra, message));
      benchmark::DoNotOptimize(InFormat().ImportDec(dec, message));
    }
  state.SetItemsProcessed(state.iterations() * fields.size());
}
BENCHMARK(StageRead);

void StagePrecess(benchmark::State& state) {
  Pair position{12.3, 45.6};
  for (auto _ : state)
    for (std::size_t i = 0; i < SampleLines().size(); ++i) {
      // RA cycles through 0 to 23 hours while Dec stays at 45.6. Only the count comes from the
      // sample lines.
      position.Left = static_cast<double>(i % 24);
      benchmark::DoNotOptimize(ConvertEpoch(kB1950, kJ2000, position));
    }
  state.SetItemsProcessed(state.iterations() * SampleLines().size());
}
BENCHMARK(StagePrecess);

void StageWrite(benchmark::State& state) {
  for (auto _ : state)
    for (std::size_t i = 0; i < SampleLines().size(); ++i) {
      // The same value serves as RA hours and as Dec degrees; for example, i = 25 gives 1.123456.
      // Four cells are written per line, as in a result row.
      const double hours = static_cast<double>(i % 24) + 0.123456;
      benchmark::DoNotOptimize(InFormat().ExportRA(hours));
      benchmark::DoNotOptimize(InFormat().ExportDec(hours));
      benchmark::DoNotOptimize(OutFormat().ExportRA(hours));
      benchmark::DoNotOptimize(OutFormat().ExportDec(hours));
    }
  state.SetItemsProcessed(state.iterations() * SampleLines().size());
}
BENCHMARK(StageWrite);

void StageAppend(benchmark::State& state) {
  const ResultRow row{"12 30 00", "+45 00 00", "12 31 02.25", "+44 59 58.12"};
  for (auto _ : state) {
    // A fresh table each pass, so its growth from empty is timed along with the appends.
    ResultTable rows;
    for (std::size_t i = 0; i < SampleLines().size(); ++i) rows.append(row);
    benchmark::DoNotOptimize(rows.rowCount());
  }
  state.SetItemsProcessed(state.iterations() * SampleLines().size());
}
BENCHMARK(StageAppend);

}  // namespace
}  // namespace orvanta
