#pragma once

#include <QString>
#include <string_view>

namespace orvanta {

// Translates an entry mask of the formats ("#" digit, "9" optional digit,
// "&" any character, "." the locale's decimal separator, a backslash before
// a literal) into QLineEdit::setInputMask syntax. An empty mask stays empty:
// the field takes free text.
QString QtInputMask(std::string_view mask, QChar decimalSeparator);

}  // namespace orvanta
