/*
 * Reads and checks the frame and epoch options of one conversion into a FrameEpochOptions. Each
 * Read function parses one option text into a target and returns either a worded problem or
 * nullopt. It writes its outputs only on success. ReadEpochOption takes the reckoning as an
 * argument, so ReckoningFor's choice decides how preset names read. Once every option is read,
 * CheckFrameEpochOptions moves the untouched defaults to that reckoning and pins FK4 sides to
 * B1950.0. observedEpoch and atEpochFor then fall back to equinox epochs wherever no explicit
 * instant was given.
 */
#include "core/conversion/FrameEpochOptions.h"

#include "core/Platform.h"
#include "core/frames/MotionEpochs.h"

namespace orvanta {
namespace {

// Epochs within a million years of J2000.0: far beyond any use of the
// IAU 1976 angles, yet their cubic terms stay finite.
constexpr double kEarliestJulianDate = -362798455.0;  // J2000.0 - 1,000,000 Julian years
// ReadEpochOption accepts parsed dates inside these bounds, inclusive. Its out-of-range message
// repeats both numbers, so the two must change together.
constexpr double kLatestJulianDate = 367701545.0;     // J2000.0 + 1,000,000 Julian years

// An FK4 side has the equinox B1950.0 whichever way the presets are read; an
// epoch given for it must name that instant.
OptionProblem CheckFk4Equinox(ReferenceFrame frame, bool given, double& julianDate, std::string& epochText,
                              std::string_view option, EpochReckoning reckoning) {
  // Only an FK4 side is pinned; every other frame keeps its epoch and text untouched.
  if (frame != ReferenceFrame::FK4) return std::nullopt;
  // B1950.0 stands for a different Julian date under each reckoning, so both readings are fetched.
  const double calendar = *PresetEpochJulianDate(kFk4Equinox, EpochReckoning::CalendarDates);
  const double exact = *PresetEpochJulianDate(kFk4Equinox, EpochReckoning::ExactEpochs);
  // A given epoch passes if it equals either reading. An epoch that was not given is overwritten
  // below without complaint.
  if (given && julianDate != calendar && julianDate != exact)
    return "FK4 positions have the equinox " + std::string(kFk4Equinox) + " only: give " +
           std::string(option) + " " + std::string(kFk4Equinox) + " or leave it out";
  // The date is reset to the current reckoning's reading and the text to the preset name, even
  // when the user typed another spelling of that instant.
  julianDate = *PresetEpochJulianDate(kFk4Equinox, reckoning);
  epochText = kFk4Equinox;
  return std::nullopt;
}

// The defaults name J2000.0, which exact epochs make the Julian epoch.
void ApplyReckoningToDefaults(FrameEpochOptions& options) {
  // Calendar reckoning keeps the struct's built-in 2451544.5 defaults.
  if (options.reckoning != EpochReckoning::ExactEpochs) return;
  const double j2000 = *PresetEpochJulianDate("J2000.0", EpochReckoning::ExactEpochs);
  // Only epochs not given move, so an epoch the user gave is never overwritten here.
  if (!options.fromEpochGiven) options.fromJulianDate = j2000;
  if (!options.toEpochGiven) options.toJulianDate = j2000;
}

}  // namespace

bool FrameEpochOptions::framed() const {
  // False only for FK5 to FK5 with calendar dates; any other frame or exact reckoning makes it
  // true.
  return fromFrame != ReferenceFrame::FK5 || toFrame != ReferenceFrame::FK5 ||
         reckoning == EpochReckoning::ExactEpochs;
}

double FrameEpochOptions::observedEpoch() const {
  if (observedGiven) return observedJulianDate;
  // Without an explicit observation epoch, the input side's equinox epoch is used.
  return EquinoxEpochJulianDate(fromFrame, fromJulianDate, fromEpochText);
}

double FrameEpochOptions::atEpochFor(double observedJulianDate) const {
  if (atGiven) return atJulianDate;
  // The observed instant is passed on because the default for some output frames takes the input's
  // instant rather than an equinox.
  return DefaultAtJulianDate(toFrame, toJulianDate, toEpochText, observedJulianDate);
}

EpochReckoning ReckoningFor(bool exactAsked, ReferenceFrame fromFrame, ReferenceFrame toFrame) {
  // Any non-FK5 side forces exact epochs. For example, FK4 to FK5 gives ExactEpochs even with
  // exactAsked false.
  if (exactAsked || fromFrame != ReferenceFrame::FK5 || toFrame != ReferenceFrame::FK5)
    return EpochReckoning::ExactEpochs;
  return EpochReckoning::CalendarDates;
}

OptionProblem ReadEpochOption(double& julianDate, std::string& epochText, const std::string& text,
                              EpochReckoning reckoning) {
  // JNow is resolved against two clock readings taken here: the platform time and the UTC instant
  // as a Julian date.
  const auto parsed =
      ParseEpochJulianDate(text, reckoning, EpochNow(platform::now(), InstantJulianDate(platform::utcNow())));
  // The two messages list what each reckoning accepts: any B or J number for exact epochs, only
  // the named presets for calendar dates.
  if (!parsed && reckoning == EpochReckoning::ExactEpochs)
    return "unknown epoch \"" + text +
           "\" (use a B or J epoch such as B1950.0 or J2016.5, JNow, YYYY-MM-DD or JD<number>)";
  if (!parsed)
    return "unknown epoch \"" + text +
           "\" (use B1900.0, B1950.0, J2000.0, J2050.0, JNow, YYYY-MM-DD or JD<number>)";
  // Written as a negated range test so that a NaN result is refused as well.
  if (!(*parsed >= kEarliestJulianDate && *parsed <= kLatestJulianDate))
    return "epoch \"" + text +
           "\" is out of range (use one within 1,000,000 years of J2000.0: JD-362798455 to JD367701545)";
  julianDate = *parsed;
  epochText = text;
  return std::nullopt;
}

OptionProblem ReadObservedOption(FrameEpochOptions& options, const std::string& text) {
  // Only the Julian date is kept for the observed epoch; the text is dropped.
  std::string epochText;
  if (auto problem =
          ReadEpochOption(options.observedJulianDate, epochText, text, EpochReckoning::ExactEpochs))
    return problem;
  // The Besselian year is stored too, because from() and to() hand that year to the conversion.
  options.observedBesselianYear = BesselianEpochOf(options.observedJulianDate);
  options.observedGiven = true;
  return std::nullopt;
}

OptionProblem ReadAtOption(FrameEpochOptions& options, const std::string& text) {
  std::string epochText;
  if (auto problem = ReadEpochOption(options.atJulianDate, epochText, text, EpochReckoning::ExactEpochs))
    return problem;
  options.atGiven = true;
  return std::nullopt;
}

OptionProblem ReadFrameOption(ReferenceFrame& frame, const std::string& text) {
  const auto parsed = FrameNamed(text);
  // The message lists every valid frame name so the user can correct the text.
  if (!parsed) return "unknown frame \"" + text + "\" (use " + FrameNameList() + ")";
  frame = *parsed;
  return std::nullopt;
}

OptionProblem CheckFrameEpochOptions(FrameEpochOptions& options, const FrameEpochOptionNames& names) {
  // Runs before the FK4 checks so that non-FK4 sides already hold the reckoning's J2000.0 date.
  ApplyReckoningToDefaults(options);
  if (auto problem = CheckFk4Equinox(options.fromFrame, options.fromEpochGiven, options.fromJulianDate,
                                     options.fromEpochText, names.from, options.reckoning))
    return problem;
  if (auto problem = CheckFk4Equinox(options.toFrame, options.toEpochGiven, options.toJulianDate,
                                     options.toEpochText, names.to, options.reckoning))
    return problem;
  // Checked after both FK4 rules, so when several problems exist the FK4 one is reported first.
  if (options.atGiven && options.toFrame == ReferenceFrame::Apparent)
    return "Apparent positions hold at their date: give it as " + std::string(names.to) + ", not " +
           std::string(names.at);
  return std::nullopt;
}

}  // namespace orvanta
