/*
 * Turns the option descriptions and exit-status text of --help into roff and fills them into the
 * manual page template by plain text replacement. Each option becomes a .TP paragraph, with a .SS
 * heading where a group starts. RoffText escapes every piece of text before it goes in.
 */
#include "cli/ManualPage.h"

#include <algorithm>

#include "cli/ConvertOptions.h"
#include "cli/HelpText.h"

namespace orvanta::cli {
namespace {

// "EPOCH: B1900.0, ..." explains the value EPOCH.
bool ExplainsValue(std::string_view line) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  // Only capital letters before the colon count: "EPOCH: B1900.0" qualifies, while "a date: x" and
  // ": x" do not.
  return std::all_of(line.begin(), line.begin() + colon, [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string OptionTag(const OptionDescription& option) {
  std::string tag;
  if (!option.shortName.empty()) tag += "\\fB" + RoffText(option.shortName) + "\\fR, ";
  tag += "\\fB" + RoffText(option.longName) + "\\fR";
  if (!option.valueName.empty()) tag += " \\fI" + RoffText(option.valueName) + "\\fR";
  return tag;
}

std::string OptionParagraph(const OptionDescription& option) {
  std::string text = ".TP\n" + OptionTag(option) + "\n";
  for (std::size_t i = 0; i < option.helpLines.size(); ++i) {
    // roff fills consecutive lines into one paragraph, so .br is what gives a value's explanation
    // a line of its own. The first line needs none, since it begins the paragraph.
    if (i > 0 && ExplainsValue(option.helpLines[i])) text += ".br\n";
    text += RoffText(option.helpLines[i]) + "\n";
  }
  if (!option.defaultText.empty()) text += ".br\nDefault: " + RoffText(option.defaultText) + ".\n";
  return text;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that itself contains `from` is
  // not replaced again.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}

}  // namespace

std::string RoffText(std::string_view text) {
  std::string roff;
  for (char c : text) {
    if (c == '\\')
      roff += "\\e";
    else if (c == '-')
      roff += "\\-";
    else
      roff += c;
  }
  // A line beginning with . or ' would be read by roff as a request; the zero-width \& in front
  // prevents that.
  if (!roff.empty() && (roff.front() == '.' || roff.front() == '\'')) roff.insert(0, "\\&");
  return roff;
}

std::string ManualOptions() {
  std::string text;
  for (const OptionDescription& option : OptionDescriptions()) {
    if (!option.group.empty()) text += ".SS \"" + std::string(option.group) + "\"\n";
    text += OptionParagraph(option);
  }
  return text;
}

std::string FillManualPage(std::string_view pageTemplate, std::string_view version, std::string_view date) {
  std::string page(pageTemplate);
  // The placeholder is replaced together with its line feed, because the generated body already
  // ends each of its own lines.
  ReplaceAll(page, "@OPTIONS@\n", ManualOptions());
  std::string exitStatus;
  // The exit-status text is escaped line by line, so each line gets its own leading-dot guard and
  // keeps its line feed.
  for (std::size_t at = 0, end; at < ExitStatusText().size(); at = end + 1) {
    end = ExitStatusText().find('\n', at);
    exitStatus += RoffText(ExitStatusText().substr(at, end - at)) + "\n";
  }
  ReplaceAll(page, "@EXIT_STATUS@\n", exitStatus);
  ReplaceAll(page, "@VERSION@", version);
  ReplaceAll(page, "@DATE@", date);
  return page;
}

}  // namespace orvanta::cli
