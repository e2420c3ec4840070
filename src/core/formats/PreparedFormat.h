#pragma once

#include <string>
#include <string_view>

#include "core/formats/FormatCatalogue.h"
#include "core/formats/RADecFormat.h"

namespace orvanta {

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

private:
  const CoordinateLayout* raLayout;
  const CoordinateLayout* decLayout;
  int raDecimals;
  int decDecimals;
  std::string separator;
};

}  // namespace orvanta
