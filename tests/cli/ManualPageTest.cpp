#include <gtest/gtest.h>

#include <sstream>

#include "cli/ConvertOptions.h"
#include "cli/HelpText.h"
#include "cli/ManualPage.h"
#include "support/TempFolder.h"

namespace orvanta::cli {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// "-o, --output FILE" of "  -o, --output FILE     write to FILE ...": up to
// the gap before the text, or where there is none, up to the first word
// that is neither an option nor a value name.
std::string OptionNames(const std::string& line) {
  if (const std::size_t gap = line.find("  ", 2); gap != std::string::npos) return line.substr(2, gap - 2);
  std::istringstream words(line);
  std::string names;
  for (std::string word; words >> word;) {
    const bool value =
        !names.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (!word.starts_with("-") && !value) break;
    names += (names.empty() ? "" : " ") + word;
  }
  return names;
}

std::string Unroff(std::string text) {
  for (const std::string code : {"\\fB", "\\fI", "\\fR"})
    for (std::size_t at; (at = text.find(code)) != std::string::npos;) text.erase(at, code.size());
  for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) text.erase(at, 1);
  return text;
}

// The headings and the option names with their values, in order: from
// --help, and from the manual page's OPTIONS section.
TEST(ManualPage, HasTheOptionsOfHelpInItsGroupsAndOrder) {
  std::vector<std::string> help;
  for (const std::string& line : Lines(UsageText())) {
    if (line.ends_with(":") && !line.starts_with(" ") && !line.starts_with("Options")) help.push_back(line);
    if (line.starts_with("  -")) help.push_back(OptionNames(line));
  }
  std::vector<std::string> manual;
  const auto lines = Lines(ManualOptions());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].starts_with(".SS \"")) manual.push_back(lines[i].substr(5, lines[i].size() - 6) + ":");
    if (lines[i] == ".TP") manual.push_back(Unroff(lines[i + 1]));
  }
  EXPECT_EQ(manual, help);
  EXPECT_NE(std::find(help.begin(), help.end(), "--decimal-separator C"), help.end());
  EXPECT_NE(std::find(help.begin(), help.end(), "-o, --output FILE"), help.end());
}

TEST(ManualPage, TextIsSafeForRoff) {
  struct Case {
    const char* text;
    const char* roff;
  };
  const Case cases[] = {
      {"--from", "\\-\\-from"},
      {".hidden", "\\&.hidden"},
      {"'quoted", "\\&'quoted"},
      {"a\\b", "a\\eb"},
      {"HH MM SS|+DD MM SS", "HH MM SS|+DD MM SS"},
  };
  for (const Case& c : cases) EXPECT_EQ(RoffText(c.text), c.roff) << c.text;
}

TEST(ManualPage, TheTemplateIsFilledWhole) {
  const std::string page =
      FillManualPage(testing::ReadFile(std::string(ORVANTA_SOURCE_DIR) + "/docs/man/orvanta-convert.1.in"),
                     "9.9", "2030-01-02");
  EXPECT_EQ(page.find('@'), std::string::npos);
  EXPECT_NE(page.find(".TH ORVANTA\\-CONVERT 1 \"2030-01-02\" \"Orvanta 9.9\""), std::string::npos);
  EXPECT_NE(page.find(".SH EXIT STATUS\n0 every line converted;"), std::string::npos);
  // A line explaining a value begins a line of its own, and so does the default.
  EXPECT_NE(page.find("\\fB\\-\\-to\\fR \\fIEPOCH\\fR\nepoch wanted\n.br\nEPOCH: B1900.0,"),
            std::string::npos);
  EXPECT_NE(page.find("precession models are not meant for it)\n.br\nDefault: J2000.0.\n"),
            std::string::npos);
}

}  // namespace
}  // namespace orvanta::cli
