#pragma once

#include <string>
#include <string_view>

namespace orvanta {

// Coordinates pasted from papers and word processors carry typographic
// characters where the layouts have ASCII ones. This reads them as the user
// means them:
//   U+2212 minus sign, U+2013 en dash, U+2014 em dash        -> "-"
//   U+2032 prime, U+2019 right single quotation mark         -> "'"
//   U+2033 double prime, U+201D right double quotation mark  -> "\""
//   U+00A0 no-break space, U+2009 thin space,
//   U+202F narrow no-break space                             -> " "
// Every other character stays as it is. Text of ASCII alone is returned as
// it came, without a copy; otherwise the plain text is built in `storage`
// and the view points there.
std::string_view PlainTypography(std::string_view text, std::string& storage);

// A reader's message about `plain` (what PlainTypography made of `original`)
// quoting the user's own characters: its quoted piece of the plain text, if
// it has one and that piece stands in the plain text as it is, is replaced
// by the same piece of the original. Other messages are left as they are.
void QuoteOriginal(std::string& message, std::string_view plain, std::string_view original);

// One field read as it was typed or pasted, by the window's check and by the
// conversion alike: its typographic characters as the user means them, and
// a message that quotes the user's own characters. Format is an RADecFormat
// or a PreparedFormat.
template <class Format>
double ReadTypedField(const Format& format, std::string_view text, bool isRA, std::string& message) {
  std::string plain;
  const std::string_view read = PlainTypography(text, plain);
  const double value = isRA ? format.ImportRA(read, message) : format.ImportDec(read, message);
  if (!message.empty() && read.data() != text.data()) QuoteOriginal(message, read, text);
  return value;
}

}  // namespace orvanta
