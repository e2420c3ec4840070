// The position-dependent cost of a list converted between frames, beside the
// plain FK5 precession the program has always done: the frame legs are
// worked out once per conversion, so only the per-row steps are measured.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/epochs/Precession.h"
#include "core/frames/FrameConversion.h"
#include "core/frames/MotionConversion.h"

namespace {

using orvanta::FramedEpoch;
using orvanta::Pair;
using orvanta::ReferenceFrame;

constexpr std::size_t kCount = 4096;
constexpr double kB1950CalendarJulianDate = 2433282.5;
constexpr double kJ2000CalendarJulianDate = 2451544.5;

// A fixed pseudo-random sky, so every run measures the same inputs.
std::vector<Pair> makePositions() {
  std::uint64_t state = 1950;
  auto uniform = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) / 9007199254740992.0;
  };
  std::vector<Pair> positions(kCount);
  for (Pair& position : positions) position = {uniform() * 24, uniform() * 180 - 90};
  return positions;
}

template <typename Conversion>
void RunList(benchmark::State& state, const Conversion& conversion) {
  const std::vector<Pair> positions = makePositions();
  for (auto _ : state) {
    for (const Pair& position : positions) {
      auto result = conversion.apply(position);
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
}

void BM_Fk5Precession(benchmark::State& state) {
  RunList(state, orvanta::Precession(kB1950CalendarJulianDate, kJ2000CalendarJulianDate));
}

void BM_Fk4ToIcrs(benchmark::State& state) {
  RunList(state, orvanta::FrameConversion({ReferenceFrame::FK4, 0}, {ReferenceFrame::ICRS, 0}));
}

void BM_IcrsToFk4(benchmark::State& state) {
  RunList(state, orvanta::FrameConversion({ReferenceFrame::ICRS, 0}, {ReferenceFrame::FK4, 0}));
}

void BM_Fk4ToFk5J2050(benchmark::State& state) {
  RunList(state, orvanta::FrameConversion({ReferenceFrame::FK4, 0}, {ReferenceFrame::FK5, 2469807.5}));
}

// The new frames, each side of the hub: one rotation per position.
void BM_Fk5B1950ToGalactic(benchmark::State& state) {
  RunList(state, orvanta::FrameConversion({ReferenceFrame::FK5, kB1950CalendarJulianDate},
                                          {ReferenceFrame::Galactic, 0}));
}

void BM_GalacticToIcrs(benchmark::State& state) {
  RunList(state, orvanta::FrameConversion({ReferenceFrame::Galactic, 0}, {ReferenceFrame::ICRS, 0}));
}

void BM_IcrsToEclipticJ2000(benchmark::State& state) {
  RunList(state, orvanta::FrameConversion({ReferenceFrame::ICRS, 0},
                                          {ReferenceFrame::Ecliptic, kJ2000CalendarJulianDate}));
}

void BM_EclipticToGalactic(benchmark::State& state) {
  RunList(state, orvanta::FrameConversion({ReferenceFrame::Ecliptic, kJ2000CalendarJulianDate},
                                          {ReferenceFrame::Galactic, 0}));
}

// FK4, whose step is not a rotation, to the ecliptic.
void BM_Fk4ToEcliptic(benchmark::State& state) {
  RunList(state, orvanta::FrameConversion({ReferenceFrame::FK4, 0},
                                          {ReferenceFrame::Ecliptic, kJ2000CalendarJulianDate}));
}

// The apparent place, without and with a star's motion (eraAtciqz against
// eraAtciq, and eraPmsafe where the epochs differ).
constexpr double kApparentDate = 2460676.5;  // 2025-01-01

void BM_IcrsToApparent(benchmark::State& state) {
  RunList(state,
          orvanta::FrameConversion({ReferenceFrame::ICRS, 0}, {ReferenceFrame::Apparent, kApparentDate}));
}

// A star moving with a motion of its own, from `observed` to the output.
struct MovingConversion {
  orvanta::MotionConversion motion;
  orvanta::MovedPosition apply(const Pair& position) const {
    return motion.apply(position, {120, -80, 15, 30});
  }
};

void BM_MovingIcrsToApparent(benchmark::State& state) {
  RunList(
      state,
      MovingConversion{
          {{ReferenceFrame::ICRS, 0}, {ReferenceFrame::Apparent, kApparentDate}, 2451545.0, kApparentDate}});
}

void BM_MovingIcrsJ2016ToApparent(benchmark::State& state) {
  RunList(
      state,
      MovingConversion{
          {{ReferenceFrame::ICRS, 0}, {ReferenceFrame::Apparent, kApparentDate}, 2457389.0, kApparentDate}});
}

void BM_MovingIcrsJ2016ToFk5J2000(benchmark::State& state) {
  RunList(state, MovingConversion{
                     {{ReferenceFrame::ICRS, 0}, {ReferenceFrame::FK5, 2451545.0}, 2457389.0, 2451545.0}});
}

}  // namespace

BENCHMARK(BM_IcrsToApparent);
BENCHMARK(BM_MovingIcrsToApparent);
BENCHMARK(BM_MovingIcrsJ2016ToApparent);
BENCHMARK(BM_MovingIcrsJ2016ToFk5J2000);
BENCHMARK(BM_Fk5Precession);
BENCHMARK(BM_Fk4ToIcrs);
BENCHMARK(BM_IcrsToFk4);
BENCHMARK(BM_Fk4ToFk5J2050);
BENCHMARK(BM_Fk5B1950ToGalactic);
BENCHMARK(BM_GalacticToIcrs);
BENCHMARK(BM_IcrsToEclipticJ2000);
BENCHMARK(BM_EclipticToGalactic);
BENCHMARK(BM_Fk4ToEcliptic);
