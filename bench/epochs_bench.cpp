// ConvertEpoch against a baseline that makes only its transcendental calls
// (sin, cos, atan2, asin or sqrt + acos) on the same arguments. The goal is
// ConvertEpoch within 1.3 times the baseline: everything but the library
// calls should cost little.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/epochs/Precession.h"

namespace {

using orvanta::Pair;

struct Conversion {
  double fromJulianDate;
  double toJulianDate;
  Pair position;
};

// The arguments ConvertEpoch passes to each library call.
struct CallArguments {
  double delta0Radians;
  double thetaRadians;
  double alphaZetaRadians;
  double a;
  double b;
  double c;
  bool arcCosine;
};

constexpr std::size_t kCount = 4096;

// A fixed pseudo-random sequence, so every run measures the same inputs.
double nextUniform(std::uint64_t& state) {
  state = state * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<double>(state >> 11) / 9007199254740992.0;
}

std::vector<Conversion> makeConversions() {
  const double epochs[] = {2415020.5, 2433282.5, 2451544.5, 2469807.5};
  std::uint64_t state = 20260101;
  std::vector<Conversion> conversions;
  for (std::size_t i = 0; i < kCount; ++i) {
    const double from = epochs[i % 4];
    const double to = epochs[(i / 4 + 1 + i) % 4];
    const double raHours = 24 * nextUniform(state);
    const double decDegrees = 180 * nextUniform(state) - 90;
    conversions.push_back({from, to, {raHours, decDegrees}});
  }
  return conversions;
}

CallArguments callArgumentsOf(const Conversion& conversion) {
  const double T = (conversion.fromJulianDate - 2451545) / 36525;
  const double t = (conversion.toJulianDate - conversion.fromJulianDate) / 36525;
  const double rate = 2306.2181 + 1.39656 * T - 0.000139 * T * T;
  const double zeta =
      (rate * t + (0.30188 - 0.000344 * T) * t * t + 0.017998 * t * t * t) * 4.848136805555555e-6;
  const double theta = ((2004.3109 - 0.8533 * T - 0.000217 * T * T) * t - (0.42665 + 0.000217 * T) * t * t -
                        0.041833 * t * t * t) *
                       4.848136805555555e-6;
  const double delta0 = conversion.position.Right * 0.0174532925;
  const double alphaZeta = conversion.position.Left * 0.2617993878 + zeta;
  const double a = std::cos(delta0) * std::sin(alphaZeta);
  const double b =
      std::cos(theta) * std::cos(delta0) * std::cos(alphaZeta) - std::sin(theta) * std::sin(delta0);
  const double c =
      std::sin(theta) * std::cos(delta0) * std::cos(alphaZeta) + std::cos(theta) * std::sin(delta0);
  const bool arcCosine = std::abs(conversion.position.Right) > 89 || std::abs(c) > 0.99984769515639124;
  return {delta0, theta, alphaZeta, a, b, c, arcCosine};
}

void BM_ConvertEpoch(benchmark::State& state) {
  const std::vector<Conversion> conversions = makeConversions();
  for (auto _ : state) {
    for (const Conversion& conversion : conversions) {
      Pair result =
          orvanta::ConvertEpoch(conversion.fromJulianDate, conversion.toJulianDate, conversion.position);
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
}

// The library calls alone. withTheta: also the sine and cosine of theta,
// which ConvertEpoch works out for every position and a list only once.
void RunTranscendentalBaseline(benchmark::State& state, bool withTheta) {
  std::vector<CallArguments> arguments;
  for (const Conversion& conversion : makeConversions()) arguments.push_back(callArgumentsOf(conversion));
  for (auto _ : state) {
    for (const CallArguments& x : arguments) {
      if (withTheta) {
        double cosTheta = std::cos(x.thetaRadians);
        double sinTheta = std::sin(x.thetaRadians);
        benchmark::DoNotOptimize(cosTheta);
        benchmark::DoNotOptimize(sinTheta);
      }
      double cosDelta0 = std::cos(x.delta0Radians);
      double sinDelta0 = std::sin(x.delta0Radians);
      double sinAlphaZeta = std::sin(x.alphaZetaRadians);
      double cosAlphaZeta = std::cos(x.alphaZetaRadians);
      double rightAscension = std::atan2(x.a, x.b);
      double declination = x.arcCosine ? std::acos(std::sqrt(x.a * x.a + x.b * x.b)) : std::asin(x.c);
      benchmark::DoNotOptimize(cosDelta0);
      benchmark::DoNotOptimize(sinDelta0);
      benchmark::DoNotOptimize(sinAlphaZeta);
      benchmark::DoNotOptimize(cosAlphaZeta);
      benchmark::DoNotOptimize(rightAscension);
      benchmark::DoNotOptimize(declination);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
}

void BM_TranscendentalBaseline(benchmark::State& state) { RunTranscendentalBaseline(state, true); }

void BM_TranscendentalBaselinePerPosition(benchmark::State& state) {
  RunTranscendentalBaseline(state, false);
}

// A list converted between fixed epochs, as an import or the command line
// does it: the angles are worked out once per epoch pair, so the baseline
// holds only the calls that depend on the position.
void BM_PrecessionOfAList(benchmark::State& state) {
  const std::vector<Conversion> conversions = makeConversions();
  std::vector<orvanta::Precession> rotations;
  for (const Conversion& conversion : conversions)
    rotations.emplace_back(conversion.fromJulianDate, conversion.toJulianDate);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kCount; ++i) {
      Pair result = rotations[i].apply(conversions[i].position);
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
}

}  // namespace

BENCHMARK(BM_TranscendentalBaseline);
BENCHMARK(BM_ConvertEpoch);
BENCHMARK(BM_TranscendentalBaselinePerPosition);
BENCHMARK(BM_PrecessionOfAList);
