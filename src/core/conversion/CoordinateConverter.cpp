/*
 * Turns texts or numbers into ResultRows. Read parses both texts in the input format and records
 * each reader's message. Convert sends the pair through Precess, or through Move for a star with
 * motion, then writes the input cells in the input format and the output cells in the output
 * format, keeping the numbers that were read. The FramedEpoch constructor builds the FK5 setup by
 * delegation, then replaces the sides and identity and adds a FrameConversion when needed.
 */
#include "core/conversion/CoordinateConverter.h"

#include "core/formats/TypographicText.h"

namespace orvanta {

CoordinateConverter::CoordinateConverter(RADecFormat inFormat, RADecFormat outFormat, double fromJulianDate,
                                         double toJulianDate)
    : inFormat(inFormat),
      outFormat(outFormat),
      precession(fromJulianDate, toJulianDate),
      fromSide{ReferenceFrame::FK5, fromJulianDate},
      toSide{ReferenceFrame::FK5, toJulianDate},
      identity(fromJulianDate == toJulianDate) {}

CoordinateConverter::CoordinateConverter(RADecFormat inFormat, RADecFormat outFormat, const FramedEpoch& from,
                                         const FramedEpoch& to)
    : CoordinateConverter(std::move(inFormat), std::move(outFormat), from.julianDate, to.julianDate) {
  fromSide = from;
  toSide = to;
  // The delegated constructor compared only dates, so identity is redone for full framed epochs.
  // Frames is set only when the sides differ and one is not FK5, so FK5 to FK5 keeps the
  // Precession path.
  identity = SameFramedEpoch(from, to);
  if (!identity && (from.frame != ReferenceFrame::FK5 || to.frame != ReferenceFrame::FK5))
    frames.emplace(from, to);
}

Pair CoordinateConverter::Read(std::string_view raText, std::string_view decText,
                               ReaderMessages& messages) const {
  Pair position;
  // true for the RA text, false for the Dec text; each reader writes its own message.
  position.Left = ReadTypedField(inFormat, raText, true, messages.ra);
  position.Right = ReadTypedField(inFormat, decText, false, messages.dec);
  return position;
}

ResultRow CoordinateConverter::Convert(std::string_view raText, std::string_view decText,
                                       ReaderMessages& messages) const {
  const Pair position = Read(raText, decText, messages);
  // The row is built even when messages are non-empty.
  return Convert(position.Left, position.Right);
}

ResultRow CoordinateConverter::Convert(double raHours, double decDegrees) const {
  Pair position;
  position.Left = raHours;
  position.Right = decDegrees;
  const Pair precessed = Precess(position);
  return {inFormat.ExportRA(position.Left),
          inFormat.ExportDec(position.Right),
          outFormat.ExportRA(precessed.Left),
          outFormat.ExportDec(precessed.Right),
          raHours,
          decDegrees};
}

ResultRow CoordinateConverter::Convert(double raHours, double decDegrees, const StarMotion& motion) const {
  // A motionless star takes the plain path, so row.motion stays at its default.
  if (!motion.any()) return Convert(raHours, decDegrees);
  Pair position;
  position.Left = raHours;
  position.Right = decDegrees;
  // Without MoveStars, Move falls back to Precess.
  const Pair moved = Move(position, motion).position;
  ResultRow row{inFormat.ExportRA(position.Left),
                inFormat.ExportDec(position.Right),
                outFormat.ExportRA(moved.Left),
                outFormat.ExportDec(moved.Right),
                raHours,
                decDegrees};
  row.motion = motion;
  return row;
}

ResultRow CoordinateConverter::Convert(std::string_view raText, std::string_view decText) const {
  // The messages are dropped, so a misread text still yields a row with no sign of it.
  ReaderMessages messages;
  return Convert(raText, decText, messages);
}

}  // namespace orvanta
