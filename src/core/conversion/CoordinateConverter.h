#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/epochs/Precession.h"
#include "core/frames/FrameConversion.h"
#include "core/frames/MotionConversion.h"
#include "core/formats/PreparedFormat.h"
#include "core/formats/RADecFormat.h"

namespace orvanta {

// The four cells of one result row: the input read and written back in the
// input format, and the precessed position in the output format; with the
// position read, so the row can be converted again when the epochs or the
// formats change.
struct ResultRow {
  std::string inputRA;
  std::string inputDec;
  std::string outputRA;
  std::string outputDec;
  double raHours = 0;
  double decDegrees = 0;
  // The text of a list file's label column (a star's name), when one is chosen.
  std::string label{};
  // The star's motion as read with the position (all zero for none).
  StarMotion motion{};
};

// What the readers said about the two texts; empty means they read cleanly.
struct ReaderMessages {
  std::string ra;
  std::string dec;
  bool clean() const { return ra.empty() && dec.empty(); }
};

// The one conversion path. Typed pairs, imported lines, the saved list at
// start-up and the command line all turn text into rows through it.
class CoordinateConverter {
public:
  // FK5 on both sides: the IAU 1976 precession between the two equinoxes,
  // none at all when they are the same.
  CoordinateConverter(RADecFormat inFormat, RADecFormat outFormat, double fromJulianDate,
                      double toJulianDate);
  // Between frames: with FK5 on both sides exactly the precession above;
  // otherwise through FrameConversion. The same positions on both sides (see
  // SameFramedEpoch) are not moved at all: every row's output is its input
  // position written in the output format.
  CoordinateConverter(RADecFormat inFormat, RADecFormat outFormat, const FramedEpoch& from,
                      const FramedEpoch& to);

  // Reads both texts in the input format (typographic minus signs, primes,
  // quotes and blanks as their ASCII forms, see PlainTypography), precesses the pair between the two
  // epochs and writes the row. The row is built whatever the readers say;
  // their messages tell the caller whether to trust it.
  ResultRow Convert(std::string_view raText, std::string_view decText, ReaderMessages& messages) const;
  ResultRow Convert(std::string_view raText, std::string_view decText) const;
  // The row of a position already read.
  ResultRow Convert(double raHours, double decDegrees) const;
  // The same for a star with `motion`, moved as Move moves it.
  ResultRow Convert(double raHours, double decDegrees, const StarMotion& motion) const;

  // The steps of Convert apart, for callers that write the cells straight
  // into their own text: the position read from the two texts (RA hours
  // left, Dec degrees right), where it goes, and the two formats that write
  // the row's input and output cells.
  Pair Read(std::string_view raText, std::string_view decText, ReaderMessages& messages) const;
  Pair Precess(const Pair& position) const {
    if (identity) return position;
    return frames ? frames->apply(position) : precession.apply(position);
  }
  // Stars with motion move from observedJulianDate, when the input positions
  // hold, to atJulianDate (see MotionConversion); Move gives a position
  // without motion exactly what Precess gives.
  void MoveStars(double observedJulianDate, double atJulianDate, bool motionWanted = true) {
    motions.emplace(fromSide, toSide, observedJulianDate, atJulianDate, motionWanted);
  }
  bool movesStars() const { return motions.has_value(); }
  MovedPosition Move(const Pair& position, const StarMotion& motion) const {
    if (!motions || !motion.any()) return {Precess(position), motion};
    return motions->apply(position, motion);
  }
  const PreparedFormat& inputFormat() const { return inFormat; }
  // Read reads the texts in these notations from now on (see PreparedFormat::ReadIn).
  void ReadInputIn(const InputNotation& notation) { inFormat.ReadIn(notation); }
  const PreparedFormat& outputFormat() const { return outFormat; }

private:
  PreparedFormat inFormat;
  PreparedFormat outFormat;
  Precession precession;
  std::optional<FrameConversion> frames;  // unset when both sides are FK5
  FramedEpoch fromSide;
  FramedEpoch toSide;
  std::optional<MotionConversion> motions;
  bool identity = false;  // both sides name the same positions
};

}  // namespace orvanta
