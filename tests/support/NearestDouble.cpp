/*
 * Reads a decimal number written with any separator by rebuilding it in period form, which
 * std::from_chars then turns into the nearest double.
 */
#include "support/NearestDouble.h"

#include <charconv>
#include <string>

namespace orvanta::testing {

double NearestDouble(std::string_view text, std::string_view separator) {
  const bool negative = text.starts_with('-');
  // The sign is taken off and put back afterwards, because std::from_chars does not accept a
  // leading '+'.
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  // An empty separator means the whole text is the integer part.
  const std::size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
  std::string periodForm(text.substr(0, at));
  // For example "12,5" with separator "," becomes "12.5".
  if (at != std::string_view::npos) periodForm.append(".").append(text.substr(at + separator.size()));
  double value = 0.0;
  // On a parse failure from_chars leaves value untouched, so the result is 0.0 (or -0.0 after a
  // '-').
  std::from_chars(periodForm.data(), periodForm.data() + periodForm.size(), value);
  return negative ? -value : value;
}

}  // namespace orvanta::testing
