#include "core/workspace/ResultHeadings.h"

#include <charconv>

namespace orvanta {

std::string EpochYearText(double epochYear, const std::string& decimalSeparator) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, epochYear,
                                    std::chars_format::fixed, 1);
  std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
  const auto point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, decimalSeparator);
  return text;
}

std::array<std::string, 4> ResultHeadings(double fromEpochYear, double toEpochYear,
                                          const std::string& decimalSeparator) {
  const std::string from = EpochYearText(fromEpochYear, decimalSeparator);
  const std::string to = EpochYearText(toEpochYear, decimalSeparator);
  return {"Input RA (" + from + ")", "Input Dec (" + from + ")",
          "Output RA (" + to + ")", "Output Dec (" + to + ")"};
}

std::array<std::string, 4> PlainResultHeadings() {
  return {"Input RA", "Input Dec", "Output RA", "Output Dec"};
}

}  // namespace orvanta
