// The coordinate writers and readers beside the C library doing the same
// job: std::snprintf of the same three fields for ExportRA / ExportDec,
// std::sscanf of the same text for ImportRA / ImportDec. The goal is each
// operation at most as slow as its baseline. Inputs cycle through a fixed
// table of values so that nothing folds into a constant.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/formats/RADecFormat.h"

namespace {

using orvanta::RADecFormat;

// Length of the input table. Every timed loop picks its value with i++ % kCount, so the inputs
// cycle through all kCount entries and TheInputs must build exactly this many.
constexpr std::size_t kCount = 1024;

// One multiply-add step on the 64-bit state, wrapping as unsigned arithmetic does, then the
// shifted state scaled down to a fraction below 1. The same seed yields the same values on every
// run.
double NextUniform(std::uint64_t& state) {
  state = state * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<double>(state >> 11) / 9007199254740992.0;
}

// A value split into the three fields the writers print.
struct Fields {
  // The whole hours or degrees, depending on the scale SplitAll applied. The sign is kept apart so
  // the declination patterns can print it with %c.
  int first;
  int minutes;
  double seconds;
  char sign;
};

// Splits the magnitude and records the sign on its own, so -0.5 still gives '-' with first 0.
// Example: -12.5125 gives sign '-', first 12, minutes 30 (from 30.75) and seconds of about 45.
Fields Split(double value) {
  const char sign = value < 0 ? '-' : '+';
  const double magnitude = std::fabs(value);
  const double first = std::floor(magnitude);
  const double minutes = (magnitude - first) * 60.0;
  const double wholeMinutes = std::floor(minutes);
  return {static_cast<int>(first), static_cast<int>(wholeMinutes), (minutes - wholeMinutes) * 60.0, sign};
}

struct Inputs {
  std::vector<double> raHours;
  std::vector<double> decDegrees;
};

// Built once on first use as a function-local static and shared by every benchmark, so writers,
// readers and baselines all see the same values. RA and Dec draws alternate on one state, so
// reordering them changes both lists.
const Inputs& TheInputs() {
  static const Inputs inputs = [] {
    Inputs made;
    std::uint64_t state = 42;
    for (std::size_t i = 0; i < kCount; ++i) {
      made.raHours.push_back(NextUniform(state) * 24.0);
      made.decDegrees.push_back(NextUniform(state) * 180.0 - 90.0);
    }
    return made;
  }();
  return inputs;
}

// Two decimals on both sides, matching the %05.2f seconds field of the snprintf baselines.
RADecFormat Format(const char* ra, const char* dec) {
  RADecFormat format;
  format.raFormat = ra;
  format.decFormat = dec;
  format.RADecimals = 2;
  format.DecDecimals = 2;
  return format;
}

const RADecFormat kBlankFormat = Format("HH MM SS", "+DD MM SS");
// DDD writes RA in degrees, which is why the matching snprintf baseline scales the hours by 15.
const RADecFormat kSignMarkFormat = Format("DDD°MM'SS\"", "+DD°MM'SS\"");

// ---- Writers ----

void BM_ExportRA(benchmark::State& state, const RADecFormat& format) {
  const std::vector<double>& values = TheInputs().raHours;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(format.ExportRA(values[i++ % kCount]));
  }
}

void BM_ExportDec(benchmark::State& state, const RADecFormat& format) {
  const std::vector<double>& values = TheInputs().decDegrees;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(format.ExportDec(values[i++ % kCount]));
  }
}

// Splitting runs before the timed loop, so the baselines time only snprintf. A scale of 15 turns
// hours into degrees: 2 h becomes 30, printed as 030.
std::vector<Fields> SplitAll(const std::vector<double>& values, double scale) {
  std::vector<Fields> fields;
  for (double value : values) fields.push_back(Split(value * scale));
  return fields;
}

void BM_SnprintfRA(benchmark::State& state, const char* pattern, double scale) {
  const std::vector<Fields> fields = SplitAll(TheInputs().raHours, scale);
  char text[64];
  std::size_t i = 0;
  for (auto _ : state) {
    const Fields& f = fields[i++ % kCount];
    benchmark::DoNotOptimize(std::snprintf(text, sizeof text, pattern, f.first, f.minutes, f.seconds));
    // Makes the writes into text count as observable, so the formatting is not dropped.
    benchmark::ClobberMemory();
  }
}

// The sign is passed first, as a char, so every Dec pattern must open with %c before its three
// numeric fields.
void BM_SnprintfDec(benchmark::State& state, const char* pattern) {
  const std::vector<Fields> fields = SplitAll(TheInputs().decDegrees, 1.0);
  char text[64];
  std::size_t i = 0;
  for (auto _ : state) {
    const Fields& f = fields[i++ % kCount];
    benchmark::DoNotOptimize(
        std::snprintf(text, sizeof text, pattern, f.sign, f.first, f.minutes, f.seconds));
    benchmark::ClobberMemory();
  }
}

// ---- Readers ----

std::vector<std::string> Written(const RADecFormat& format, bool ra) {
  // Each reader parses exactly what its format's writer produced for the same inputs, and the
  // texts are built before the timed loop.
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < kCount; ++i) {
    texts.push_back(ra ? format.ExportRA(TheInputs().raHours[i])
                       : format.ExportDec(TheInputs().decDegrees[i]));
  }
  return texts;
}

void BM_ImportRA(benchmark::State& state, const RADecFormat& format) {
  const std::vector<std::string> texts = Written(format, true);
  // One error string serves every call, and the benchmark never reads it.
  std::string error;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(format.ImportRA(texts[i++ % kCount], error));
  }
}

void BM_ImportDec(benchmark::State& state, const RADecFormat& format) {
  const std::vector<std::string> texts = Written(format, false);
  std::string error;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(format.ImportDec(texts[i++ % kCount], error));
  }
}

// %d accepts a leading '+' or '-', so the Dec texts need no separate sign conversion.
void BM_Sscanf(benchmark::State& state, const RADecFormat& format, bool ra, const char* pattern) {
  const std::vector<std::string> texts = Written(format, ra);
  std::size_t i = 0;
  for (auto _ : state) {
    int first = 0;
    int minutes = 0;
    double seconds = 0;
    benchmark::DoNotOptimize(std::sscanf(texts[i++ % kCount].c_str(), pattern, &first, &minutes, &seconds));
    benchmark::DoNotOptimize(seconds);
  }
}

}  // namespace

// Each operation is registered directly before its baseline under the same capture name, so the
// two sit side by side in the report.
BENCHMARK_CAPTURE(BM_ExportRA, blanks, kBlankFormat);
BENCHMARK_CAPTURE(BM_SnprintfRA, blanks, "%02d %02d %05.2f", 1.0);
BENCHMARK_CAPTURE(BM_ExportRA, sign_marks, kSignMarkFormat);
BENCHMARK_CAPTURE(BM_SnprintfRA, sign_marks, "%03d°%02d'%05.2f\"", 15.0);
BENCHMARK_CAPTURE(BM_ExportDec, blanks, kBlankFormat);
BENCHMARK_CAPTURE(BM_SnprintfDec, blanks, "%c%02d %02d %05.2f");
BENCHMARK_CAPTURE(BM_ExportDec, sign_marks, kSignMarkFormat);
BENCHMARK_CAPTURE(BM_SnprintfDec, sign_marks, "%c%02d°%02d'%05.2f\"");

BENCHMARK_CAPTURE(BM_ImportRA, blanks, kBlankFormat);
BENCHMARK_CAPTURE(BM_Sscanf, ra_blanks, kBlankFormat, true, "%d %d %lf");
BENCHMARK_CAPTURE(BM_ImportRA, sign_marks, kSignMarkFormat);
// sscanf matches the degree sign and quotes as plain literal bytes.
BENCHMARK_CAPTURE(BM_Sscanf, ra_sign_marks, kSignMarkFormat, true, "%d°%d'%lf\"");
BENCHMARK_CAPTURE(BM_ImportDec, blanks, kBlankFormat);
BENCHMARK_CAPTURE(BM_Sscanf, dec_blanks, kBlankFormat, false, "%d %d %lf");
BENCHMARK_CAPTURE(BM_ImportDec, sign_marks, kSignMarkFormat);
BENCHMARK_CAPTURE(BM_Sscanf, dec_sign_marks, kSignMarkFormat, false, "%d°%d'%lf\"");
