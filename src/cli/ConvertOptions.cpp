/*
 * Turns the command line into ConvertOptions. Each argument is either a row of the option table
 * (which may take the next argument as its value), an unknown dash word (a usage error), or an
 * input file. Only a Convert run has its options checked against each other.
 */
#include "cli/ConvertOptions.h"

#include "cli/OptionChecks.h"
#include "cli/OptionTable.h"

namespace orvanta::cli {

ParsedOptions ParseConvertOptions(const std::vector<std::string>& arguments) {
  ConvertOptions options;
  // Settled before the loop, so --from and --to read their epochs in the reckoning the whole line
  // asks for, even when they come before --exact-epochs or --from-frame.
  options.reckoning = ReckoningOf(arguments);
  auto usage = [](std::string message) { return ParsedOptions{std::nullopt, std::move(message)}; };

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (const OptionRow* row = FindOption(argument)) {
      if (auto error = ApplyOption(*row, arguments, i, options)) return usage(std::move(*error));
    } else if (argument.size() > 1 && argument[0] == '-') {
      return usage("unknown option " + argument);
    } else {
      options.inputFiles.push_back(argument);
    }
  }
  if (!options.inputFiles.empty()) options.inputFile = options.inputFiles.front();
  if (options.action == Action::Convert)
    if (auto error = CheckOptionsTogether(options)) return usage(std::move(*error));
  return {options, {}};
}

std::string FormatOptionText(const RADecFormat& format) {
  return format.raFormat + "|" + format.decFormat + "|" + (format.localised ? "Y" : "N") + "|" +
         std::to_string(format.RADecimals) + "|" + std::to_string(format.DecDecimals);
}

}  // namespace orvanta::cli
