/*
 * Builds the notes a run prints to standard error before converting: what the input reading found
 * when it is worth saying, the frames converted between, any epoch range notes and the epochs of
 * motion. Write prints each note prefixed with the program name.
 */
#include "cli/RunReport.h"

#include "core/conversion/ResultHeadings.h"

namespace orvanta::cli {
namespace {

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  // Joins texts with "; ": {"a", "b"} gives "a; b".
  for (const std::string& text : texts) joined += (joined.empty() ? "" : "; ") + text;
  return joined;
}

// The defaults follow the frames, so they are worth seeing.
std::string MotionNote(const ConvertOptions& options) {
  const std::string observed = JulianDateText(options.observedEpoch(), ".");
  // For an apparent target, motion is carried to the target's own date rather than to atEpoch().
  const std::string at = options.toFrame == ReferenceFrame::Apparent
                             ? JulianDateText(options.to().julianDate, ".")
                             : JulianDateText(options.atEpoch(), ".");
  return "stars with motion move from " + observed + " to " + at;
}

// An equinox far from J2000.0 is converted all the same, with a word that
// the precession is not meant for it.
void AddEpochRangeNotes(const ConvertOptions& options, std::vector<std::string>& notes) {
  // When both sides are at the same framed epoch, no range notes are added.
  if (SameFramedEpoch(options.from(), options.to())) return;
  const auto fromNote = EpochRangeNote(options.from(), "--from " + options.fromEpochText);
  const auto toNote = EpochRangeNote(options.to(), "--to " + options.toEpochText);
  for (const auto& note : {fromNote, toNote})
    if (note) notes.push_back("note: " + *note);
}

}  // namespace

RunReport RunReport::Of(const ConvertOptions& options, const RunReadingChoice& choice) {
  RunReport report;
  if (choice.worthSaying) report.notes.push_back("read with " + Joined(choice.found));
  if (options.framed())
    report.notes.push_back("from " + FrameInstantText(options.from(), ".") + " to " +
                           FrameInstantText(options.to(), "."));
  AddEpochRangeNotes(options, report.notes);
  // The motion note is added only when a reading was chosen and it uses a motion column.
  if (choice.reading && choice.reading->motion.any()) report.notes.push_back(MotionNote(options));
  return report;
}

void RunReport::Write(std::FILE* errors) const {
  for (const std::string& note : notes) std::fprintf(errors, "orvanta-convert: %s\n", note.c_str());
}

}  // namespace orvanta::cli
