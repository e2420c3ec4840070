#pragma once

#include <string>
#include <string_view>

namespace orvanta::cli {

// Text made safe for a manual page's roff source: backslashes and hyphens
// escaped, a line that would begin with a control character guarded.
std::string RoffText(std::string_view text);

// The OPTIONS section's body, in the groups and order of --help and with
// its texts: each option's description joined into one paragraph, where a
// line that explains a value (one beginning "EPOCH:") starts a line of its
// own, and the default on a line of its own at the end.
std::string ManualOptions();

// The manual page's template with its @OPTIONS@, @EXIT_STATUS@, @VERSION@
// and @DATE@ lines or words filled in.
std::string FillManualPage(std::string_view pageTemplate, std::string_view version, std::string_view date);

}  // namespace orvanta::cli
