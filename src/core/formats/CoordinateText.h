#pragma once

#include <string>
#include <string_view>

#include "core/formats/FormatCatalogue.h"

// The writers and readers of RADecFormat for a layout already looked up, so
// that a caller converting many coordinates looks each layout up once. A
// null layout is one outside the catalogue: the writers append "Unknown
// format!", the readers say "Bad format!" (blank text still says "No data!").
namespace orvanta {

void AppendRAText(std::string& out, const CoordinateLayout* layout, double hours, int decimals,
                  std::string_view separator);
void AppendDecText(std::string& out, const CoordinateLayout* layout, double degrees, int decimals,
                   std::string_view separator);
double ReadRAText(std::string_view text, const CoordinateLayout* layout, std::string_view separator,
                  std::string& error);
double ReadDecText(std::string_view text, const CoordinateLayout* layout, std::string_view separator,
                   std::string& error);

}  // namespace orvanta
