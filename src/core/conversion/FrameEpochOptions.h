#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/epochs/EpochPresets.h"
#include "core/epochs/ExactEpochs.h"
#include "core/frames/FramedEpoch.h"
#include "core/frames/ReferenceFrame.h"

namespace orvanta {

// The frames and epochs one conversion is asked for, with the defaults they
// have when not given, as the command line and the Python module read them
// (one reading, so both take the same texts and say the same).
struct FrameEpochOptions {
  double fromJulianDate = 2451544.5;      // J2000.0 as the calendar presets read it
  double toJulianDate = 2451544.5;        // J2000.0
  std::string fromEpochText = "J2000.0";  // as given, for the headings and notes
  std::string toEpochText = "J2000.0";
  ReferenceFrame fromFrame = kDefaultReferenceFrame;  // FK5
  ReferenceFrame toFrame = kDefaultReferenceFrame;
  // ExactEpochs when asked for, or when a frame other than FK5 is in play.
  EpochReckoning reckoning = EpochReckoning::CalendarDates;
  double observedBesselianYear = kB1950BesselianYear;  // FK4 epoch of observation
  bool fromEpochGiven = false;
  bool toEpochGiven = false;
  bool observedGiven = false;
  // When the input positions hold, as a Julian date (observedGiven).
  double observedJulianDate = 0;
  // When the output positions hold (atGiven).
  double atJulianDate = 0;
  bool atGiven = false;

  // The two sides as the conversion takes them.
  FramedEpoch from() const { return {fromFrame, fromJulianDate, observedBesselianYear}; }
  FramedEpoch to() const { return {toFrame, toJulianDate, observedBesselianYear}; }
  // True when the run asks for anything beyond FK5 with calendar-date presets.
  bool framed() const;
  // When the input positions hold: the given epoch, else the input equinox's
  // epoch (B1950.0 for FK4, J2000.0 for ICRS and Galactic), a B or J epoch
  // taken as the exact epoch whatever the reckoning.
  double observedEpoch() const;
  // When the output positions hold: the given epoch, else the output
  // equinox's epoch, or for ICRS and Galactic output the input's.
  double atEpoch() const { return atEpochFor(observedEpoch()); }
  // The same for stars whose input positions hold at observedJulianDate.
  double atEpochFor(double observedJulianDate) const;
};

// How a caller names the epoch options in its messages: "--from", "--to"
// and "--at" on the command line.
struct FrameEpochOptionNames {
  std::string_view from;
  std::string_view to;
  std::string_view at;
};

// A problem with an option's value, worded for the user; nullopt when the
// value is taken.
using OptionProblem = std::optional<std::string>;

// Exact B and J epochs when asked for, and whenever a frame other than FK5
// is on either side: FK4, ICRS and the rest are defined at the exact epochs.
EpochReckoning ReckoningFor(bool exactAsked, ReferenceFrame fromFrame, ReferenceFrame toFrame);

// An epoch as the command line writes it (see ParseEpochJulianDate), within
// a million years of J2000.0; "JNow" is the platform's clock.
OptionProblem ReadEpochOption(double& julianDate, std::string& epochText, const std::string& text,
                              EpochReckoning reckoning);
// The epoch of observation and the epoch wanted: instants, so B and J epochs
// are the exact ones whatever the reckoning.
OptionProblem ReadObservedOption(FrameEpochOptions& options, const std::string& text);
OptionProblem ReadAtOption(FrameEpochOptions& options, const std::string& text);
// A frame by its name, letter case ignored.
OptionProblem ReadFrameOption(ReferenceFrame& frame, const std::string& text);

// Once every option is read: the defaults of epochs not given follow the
// reckoning, an FK4 side takes its one equinox, and an Apparent output
// holds at its date, not at a separate epoch.
OptionProblem CheckFrameEpochOptions(FrameEpochOptions& options, const FrameEpochOptionNames& names);

}  // namespace orvanta
