#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvanta::cli {

// What --help prints: the usage, every option of the option table under its
// group, how lines are read, and the exit statuses.
std::string UsageText();
// What --list-formats prints.
std::string FormatListText();

// One option as --help shows it, for the manual page.
struct OptionDescription {
  std::string_view group;  // the heading the option starts, "" when it goes on under the one before
  std::string_view shortName;
  std::string_view longName;
  std::string_view valueName;
  std::vector<std::string_view> helpLines;
  std::string_view defaultText;
};
// Every option in the order and groups of --help.
std::vector<OptionDescription> OptionDescriptions();
// What each exit status means, as --help ends.
std::string_view ExitStatusText();

// --heading's help: the heading names the columns are found by, as the
// catalogue reader takes them.
const std::string& HeadingOptionHelp();

}  // namespace orvanta::cli
