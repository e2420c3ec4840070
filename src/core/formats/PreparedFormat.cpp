/*
 * Caches an RADecFormat's layout lookups, decimal counts and separator. Each write goes to
 * AppendRAText or AppendDecText, and each read goes to ReadRAText or ReadDecText. The reading
 * layouts and separator are kept apart from the writing ones, so ReadIn can change them.
 */
#include "core/formats/PreparedFormat.h"

#include "core/formats/CoordinateText.h"
#include "core/formats/NumberWriting.h"

namespace orvanta {

// Members initialise in declaration order. The reading layouts and readSeparator depend on that
// order, since each starts as a copy of a member set before it.
PreparedFormat::PreparedFormat(const RADecFormat& format)
    : raLayout(FindLayout(RALayouts(), format.raFormat)),
      decLayout(FindLayout(DecLayouts(), format.decFormat)),
      readRA(raLayout),
      readDec(decLayout),
      raDecimals(WrittenDecimals(format.RADecimals)),
      decDecimals(WrittenDecimals(format.DecDecimals)),
      separator(format.NumberSeparator()),
      readSeparator(separator) {}

void PreparedFormat::AppendRA(std::string& out, double hours) const {
  AppendRAText(out, raLayout, hours, raDecimals, separator);
}

void PreparedFormat::AppendDec(std::string& out, double degrees) const {
  AppendDecText(out, decLayout, degrees, decDecimals, separator);
}

std::string PreparedFormat::ExportRA(double hours) const {
  std::string text;
  AppendRA(text, hours);
  return text;
}

std::string PreparedFormat::ExportDec(double degrees) const {
  std::string text;
  AppendDec(text, degrees);
  return text;
}

double PreparedFormat::ImportRA(std::string_view text, std::string& error) const {
  return ReadRAText(text, readRA, readSeparator, error);
}

double PreparedFormat::ImportDec(std::string_view text, std::string& error) const {
  return ReadDecText(text, readDec, readSeparator, error);
}

// Each part falls back to the format's own, not to the previous reading, so a call replaces any
// earlier ReadIn entirely.
void PreparedFormat::ReadIn(const InputNotation& notation) {
  readRA = notation.ra ? notation.ra : raLayout;
  readDec = notation.dec ? notation.dec : decLayout;
  readSeparator = notation.decimalSeparator.empty() ? separator : notation.decimalSeparator;
}

}  // namespace orvanta
