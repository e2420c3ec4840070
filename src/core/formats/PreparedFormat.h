#pragma once

#include <string>
#include <string_view>

#include "core/formats/FormatCatalogue.h"
#include "core/formats/RADecFormat.h"

namespace orvanta {

// How a format's RA and Dec are read where that is not in its own layouts
// and separator: the notations (a layout of the catalogue, or one of the
// notations read only, such as RADegreeLetters; nullptr keeps the format's
// own) and the decimal separator ("" keeps the format's own).
struct InputNotation {
  const CoordinateLayout* ra = nullptr;
  const CoordinateLayout* dec = nullptr;
  std::string decimalSeparator;
  bool operator==(const InputNotation&) const = default;
};

// An RADecFormat made ready for many coordinates: its layouts looked up, its
// decimals and separator settled once, when it is made. It writes and reads
// exactly as the format did then; later changes to the format do not reach it.
class PreparedFormat {
public:
  explicit PreparedFormat(const RADecFormat& format);

  // ExportRA and ExportDec, appended to out.
  void AppendRA(std::string& out, double hours) const;
  void AppendDec(std::string& out, double degrees) const;
  std::string ExportRA(double hours) const;
  std::string ExportDec(double degrees) const;
  double ImportRA(std::string_view text, std::string& error) const;
  double ImportDec(std::string_view text, std::string& error) const;

  // From now on ImportRA and ImportDec read as the notation says; writing
  // stays in the format's layouts and separator.
  void ReadIn(const InputNotation& notation);
  // The layouts ImportRA and ImportDec read in (nullptr for a name outside
  // the catalogue) and the decimal separator they read.
  const CoordinateLayout* raReading() const { return readRA; }
  const CoordinateLayout* decReading() const { return readDec; }
  std::string_view ReadingSeparator() const { return readSeparator; }

private:
  const CoordinateLayout* raLayout;
  const CoordinateLayout* decLayout;
  const CoordinateLayout* readRA;
  const CoordinateLayout* readDec;
  int raDecimals;
  int decDecimals;
  std::string separator;
  std::string readSeparator;
};

}  // namespace orvanta
