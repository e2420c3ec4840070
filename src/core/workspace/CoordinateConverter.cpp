/*
 * Converts one position's texts: reads them in the input format, precesses them between the two
 * Julian dates, and writes both the read and the precessed positions back as text.
 */
#include "core/workspace/CoordinateConverter.h"


namespace orvanta {

CoordinateConverter::CoordinateConverter(RADecFormat inFormat, RADecFormat outFormat,
                                         double fromJulianDate, double toJulianDate)
    : inFormat(std::move(inFormat)),
      outFormat(std::move(outFormat)),
      precession(fromJulianDate, toJulianDate) {}

ResultRow CoordinateConverter::Convert(std::string_view raText, std::string_view decText,
                                       ReaderMessages& messages) const {
  Pair position;
  position.Left = inFormat.ImportRA(raText, messages.ra);
  position.Right = inFormat.ImportDec(decText, messages.dec);
  // The input columns are rewritten from the values read rather than copied, so they show the
  // texts as the input format understood them.
  const Pair precessed = precession.apply(position);
  return {inFormat.ExportRA(position.Left), inFormat.ExportDec(position.Right),
          outFormat.ExportRA(precessed.Left), outFormat.ExportDec(precessed.Right)};
}

ResultRow CoordinateConverter::Convert(std::string_view raText, std::string_view decText) const {
  ReaderMessages messages;
  return Convert(raText, decText, messages);
}

}  // namespace orvanta
