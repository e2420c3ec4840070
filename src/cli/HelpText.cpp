/*
 * Builds the --help and --list-formats texts and the per-option descriptions the manual page is
 * made from, all walking the one option table so the two outputs agree. Each option is laid out
 * with its names at the left, its help lines from kHelpColumn and its default in brackets. Group
 * headings come from GroupStartingAt. The --heading help is built at run time from the heading
 * name lists and filled to kHelpProseWidth.
 */
#include "cli/HelpText.h"

#include <algorithm>
#include <span>

#include "cli/OptionTable.h"
#include "core/formats/RADecFormat.h"
#include "core/lists/ListColumns.h"

namespace orvanta::cli {
namespace {

constexpr std::string_view kUsageHead = R"(Usage: orvanta-convert [options] [FILE]
       orvanta-convert [options] --output-dir DIR FILE...

Precesses every line of a list file (or standard input when FILE is "-" or
missing) from one epoch to another, or converts it between frames, and
writes the result rows: input RA, input Dec, output RA, output Dec (or the
frame's longitude and latitude). The same epoch and frame on both sides
writes every position back unchanged. A FILE packed with gzip, xz or zstd
is read unpacked, whatever its name.

Options (defaults in brackets):
)";

constexpr std::string_view kReadingText = R"(
Blank lines and lines starting with "#" are passed over. Where the options
leave them open (no columns given, auto), the layout, the columns and the
notations are found once from the first lines and every line is then read
strictly in them.
)";

constexpr std::string_view kExitStatusText =
    R"(0 every line converted; 1 some line could not be read (its
line number and reason go to standard error) or the output failed; 2 the
command line is wrong, or the heading line or the first lines do not settle
the layouts and the RA and Dec columns (the choices are named). With
--output-dir, the highest status of any FILE.
)";

// Help text starts at this column; names that already reach it push the first help line right by a
// single blank.
constexpr std::size_t kHelpColumn = 24;
constexpr std::size_t kLineWidth = 79;  // an 80-column terminal

// Splits on line feeds and keeps the last piece even when it is empty: "a\nb" gives "a" and "b",
// and "a\n" gives "a" and "".
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
    lines.push_back(text.substr(0, end));
  }
  lines.push_back(text);
  return lines;
}

// The option's names and value name, then its help lines from kHelpColumn;
// the default goes on a line of its own when the first line has no room.
std::string OptionUsage(const OptionRow& row) {
  std::string text = "  ";
  if (!row.shortName.empty()) text.append(row.shortName).append(", ");
  text.append(row.longName);
  if (!row.valueName.empty()) text.append(" ").append(row.valueName);
  // Pads to column 24, or adds one blank when the names reach it already. For example, "  --from
  // EPOCH" is 14 characters, so its help starts at 24.
  text.resize(std::max(text.size() + 1, kHelpColumn), ' ');
  const std::string indent(kHelpColumn, ' ');
  const auto lines = Lines(HelpOf(row));
  text.append(lines.front());
  if (!row.defaultText.empty()) {
    const std::string bracketed = "[" + std::string(row.defaultText) + "]";
    // The default stays on the first line only when a blank plus the bracketed text still end
    // within 79 characters; otherwise it starts an indented line of its own.
    text.append(text.size() + 1 + bracketed.size() <= kLineWidth ? " " : "\n" + indent).append(bracketed);
  }
  text.append("\n");
  for (std::size_t i = 1; i < lines.size(); ++i) text.append(indent).append(lines[i]).append("\n");
  return text;
}

// The names with ", " between them, after `lead`.
std::string NameList(std::string_view lead, std::span<const std::string_view> names) {
  std::string text(lead);
  for (std::size_t i = 0; i < names.size(); ++i) text.append(i == 0 ? "" : ", ").append(names[i]);
  return text;
}

// Words filled into lines of at most `width` characters.
std::string FilledLines(std::string_view text, std::size_t width) {
  std::string filled;
  std::size_t lineStart = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    // A word always goes onto an empty line, even one longer than width; otherwise it needs room
    // for a blank plus itself. With width 10, "ab cd efghij" gives "ab cd", then "efghij", since
    // 5+1+6 exceeds 10.
    const bool fits = filled.size() == lineStart || filled.size() - lineStart + 1 + (end - at) <= width;
    if (!fits) {
      filled.push_back('\n');
      lineStart = filled.size();
    } else if (filled.size() > lineStart) {
      filled.push_back(' ');
    }
    filled.append(text.substr(at, end - at));
    // Steps past the blank; after the last word find gave npos, so at passes the end and the loop
    // stops.
    at = end + 1;
  }
  return filled;
}

// The measure the options' help prose is written to.
constexpr std::size_t kHelpProseWidth = 51;

}  // namespace

const std::string& HeadingOptionHelp() {
  // Built once on the first call and kept in a static, so the returned reference and views into it
  // stay valid for the program's life.
  static const std::string help = FilledLines(
      "the first input line is a heading; a column not chosen is found by its heading: " +
          NameList("RA by ", kRAHeadingNames) + "; " + NameList("Dec by ", kDecHeadingNames) + "; " +
          NameList("motions by ", kPmRaHeadingNames) + "; " + NameList("", kPmDecHeadingNames) + "; " +
          NameList("", kParallaxHeadingNames) + "; " + NameList("", kRadialVelocityHeadingNames),
      kHelpProseWidth);
  return help;
}

std::string UsageText() {
  std::string text(kUsageHead);
  for (const OptionRow& row : OptionTable()) {
    // A group title is printed before the option that starts the group, with a blank line above
    // it.
    if (const std::string_view group = GroupStartingAt(row); !group.empty())
      text.append("\n").append(group).append(":\n");
    text += OptionUsage(row);
  }
  return text.append(kReadingText).append("\nExit status: ").append(kExitStatusText);
}

std::vector<OptionDescription> OptionDescriptions() {
  std::vector<OptionDescription> descriptions;
  // helpLines point into HelpOf's text, which is either a static table string or
  // HeadingOptionHelp's static string, so the views outlive this vector.
  for (const OptionRow& row : OptionTable())
    descriptions.push_back({GroupStartingAt(row), row.shortName, row.longName, row.valueName,
                            Lines(HelpOf(row)), row.defaultText});
  return descriptions;
}

// The same text --help ends with, so the manual page's exit statuses come from the one source.
std::string_view ExitStatusText() { return kExitStatusText; }

std::string FormatListText() {
  std::string text = "RA layouts:\n";
  // Layout names come from RADecFormat's supported lists, one per line under each heading.
  for (const auto& name : RADecFormat::SupportedRAFormats()) text += "  " + name + "\n";
  text += "Dec layouts:\n";
  for (const auto& name : RADecFormat::SupportedDecFormats()) text += "  " + name + "\n";
  return text;
}
}  // namespace orvanta::cli
