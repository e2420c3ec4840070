/*
 * Program entry: makes sure descriptors 0 to 2 are open, parses the arguments, answers help,
 * version and format-list requests at once, and otherwise runs a conversion, either into an output
 * folder or from standard input to standard output. It returns 2 for bad arguments and 1 when
 * setup fails, and otherwise returns the conversion's own code as it is.
 */
#include <cstdio>
#include <locale>
#include <string>
#include <vector>

#include "cli/BatchConverter.h"
#include "cli/ConvertOptions.h"
#include "cli/HelpText.h"
#include "cli/OutputFolder.h"
#include "cli/StandardDescriptors.h"
#include "Version.h"

namespace {

// The environment's decimal separator, read without touching the process's
// own locale; "." when the environment names a locale this machine lacks.
std::string EnvironmentDecimalSeparator() {
  try {
    // std::locale("") throws for a name this machine lacks, which the catch below turns into ".".
    return std::string(1, std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point());
  } catch (const std::exception&) {
    return ".";
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvanta;
  bool opened = true;
  // This comes first, before anything opens a file that could be handed number 0, 1 or 2.
  const cli::ClosedStandardDescriptors closed = cli::OpenClosedStandardDescriptors(opened);
  if (!opened) return 1;
  const auto parsed = cli::ParseConvertOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::fprintf(stderr, "orvanta-convert: %s\nTry 'orvanta-convert --help'.\n", parsed.error.c_str());
    return 2;
  }
  cli::ConvertOptions options = *parsed.options;
  switch (options.action) {
    case cli::Action::Help:
      std::fputs(cli::UsageText().c_str(), stdout);
      return 0;
    case cli::Action::Version:
      std::puts(kVersion);
      return 0;
    case cli::Action::ListFormats:
      std::fputs(cli::FormatListText().c_str(), stdout);
      return 0;
    case cli::Action::Convert:
      break;
  }
  // /dev/null in their place would read as an empty list or swallow the rows.
  if (closed.input && options.inputFile == "-") {
    std::fputs("orvanta-convert: cannot read the standard input: it is closed\n", stderr);
    return 1;
  }
  if (closed.output && options.outputFile.empty()) {
    std::fputs("orvanta-convert: cannot write the standard output: it is closed\n", stderr);
    return 1;
  }
  // An explicit separator wins; otherwise the environment's is used, and either way it goes to
  // both the input and the output format.
  const std::string separator =
      options.decimalSeparator.empty() ? EnvironmentDecimalSeparator() : options.decimalSeparator;
  options.inFormat.decimalSeparator = separator;
  options.outFormat.decimalSeparator = separator;
  if (!options.outputFolder.empty()) return cli::ConvertIntoFolder(options, stderr);
  return cli::RunConversion(options, stdin, stdout, stderr);
}
