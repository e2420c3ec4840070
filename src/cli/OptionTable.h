#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/OptionValues.h"

namespace orvanta::cli {

// One command-line option: how it is spelled, what its value is, how --help
// describes it and what it does. `help` may run over several lines ('\n');
// the default, in brackets, follows its first line. An option whose help is
// made from names defined elsewhere has it from `madeHelp` instead.
struct OptionRow {
  std::string_view shortName;  // "" when there is none
  std::string_view longName;
  std::string_view valueName;    // "" for an option without a value
  std::string_view valueNeeded;  // named by the error for a missing value
  std::string_view help;
  std::string_view defaultText;  // "" for none
  OptionError (*apply)(ConvertOptions& options, std::string_view option, const std::string& value);
  const std::string& (*madeHelp)() = nullptr;
};

// Every option, in the order --help lists them.
std::span<const OptionRow> OptionTable();
// The option's help text, as written in its row or made for it.
std::string_view HelpOf(const OptionRow& row);
// The heading of the group of options `row` begins in --help; "" when it
// goes on under the one before.
std::string_view GroupStartingAt(const OptionRow& row);

const OptionRow* FindOption(std::string_view argument);
// Takes the option's value, if it has one, from the next argument and
// applies it; the usage error otherwise.
OptionError ApplyOption(const OptionRow& row, const std::vector<std::string>& arguments, std::size_t& i,
                        ConvertOptions& options);
// --exact-epochs changes how every epoch is read, wherever it stands, and so
// does a frame other than FK5 on either side, since FK4, ICRS and the rest
// are defined at the exact epochs; both are looked for before any option is
// applied.
EpochReckoning ReckoningOf(const std::vector<std::string>& arguments);

}  // namespace orvanta::cli
