/*
 * Checks the text of each command-line option's value and stores what it stands for into the
 * option's target. A reader returns nothing when it takes the value, a message when it refuses it,
 * and an empty message when the value counts as missing. Format values split on TAB or '|' into up
 * to five fields: the RA layout, the Dec layout, Y or N, then the RA and Dec decimals. Layout
 * names are matched against the catalogues regardless of letter case and stored in the catalogue's
 * own spelling. Column values are a number, a span of numbers or a heading.
 */
#include "cli/OptionValues.h"

#include <algorithm>
#include <charconv>

#include "core/NumberText.h"
#include "core/TextCase.h"
#include "core/formats/TypographicText.h"

namespace orvanta::cli {
namespace {

// Starts with one empty field, so "" gives one empty field and a trailing separator gives an empty
// last field; "HMS|DMS" and "HMS<TAB>DMS" both give {"HMS", "DMS"}.
std::vector<std::string> SplitFormatFields(const std::string& text) {
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == '\t' || c == '|')
      fields.emplace_back();
    else
      fields.back().push_back(c);
  }
  return fields;
}

// The catalogue's own spelling of a layout name, letter case ignored.
std::optional<std::string> CatalogueName(const std::string& name, const std::vector<std::string>& catalogue) {
  const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                  [&](const std::string& entry) { return EqualsIgnoringCase(entry, name); });
  if (found == catalogue.end()) return std::nullopt;
  return *found;
}

// The catalogue's spelling of the layout `name` into `layout`; false with
// the error when the catalogue has no such layout.
bool TakeLayout(const std::string& name, const std::vector<std::string>& catalogue, std::string_view side,
                std::string& layout, std::string& error) {
  const auto found = CatalogueName(name, catalogue);
  if (!found) {
    error = "unknown " + std::string(side) + " layout \"" + name + "\" (see --list-formats)";
    return false;
  }
  layout = *found;
  return true;
}

// The whole text must be consumed, so "2x" and "" are refused; "-1" parses but fails the range
// check of 0 to kMostFormatDecimals.
std::optional<std::int64_t> Decimals(const std::string& text) {
  std::int64_t value = -1;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  if (value < 0 || value > kMostFormatDecimals) return std::nullopt;
  return value;
}

// ListLayout::None from the name lookup means the name is unknown.
std::optional<ListLayout> LayoutOption(const std::string& text) {
  const ListLayout layout = ListLayoutOptionNamed(text);
  if (layout == ListLayout::None) return std::nullopt;
  return layout;
}

// An empty side of a dash is not digits, so neither "1-" nor "-3" can pass as a span.
bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// The caller has already checked that the text is digits only; a number too large for size_t fails
// from_chars, and 0 is refused because columns count from 1.
std::optional<std::size_t> ColumnNumber(std::string_view digits) {
  std::size_t number = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (result.ec != std::errc() || number == 0) return std::nullopt;
  return number;
}

// Matches the 256 named in the ReadJobs message.
constexpr unsigned kMostJobs = 256;

}  // namespace

// A blank, TAB or digit would read back as part of a neighbouring field.
OptionError ReadDecimalSeparator(std::string& separator, const std::string& text) {
  // An empty value comes back as the empty message, which means missing.
  if (text.empty()) return "";
  // The cast to unsigned char keeps bytes of 0x80 and above, such as UTF-8 letters, out of the
  // control-character test; bytes up to ' ' cover the blank, TAB and the other controls, and 0x7f
  // is DEL.
  const bool unusable = std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7f || IsDigit(c);
  });
  if (unusable)
    return std::string("--decimal-separator cannot be a blank, a TAB, a control character or a digit");
  // Read as the plain character it stands for, it would be no separator.
  std::string storage;
  // Any typographic character is replaced in the plain reading, so a difference from the text
  // means one was present.
  if (PlainTypography(text, storage) != text)
    return std::string(
        "--decimal-separator cannot be a typographic minus, dash, prime, quote or no-break space, which "
        "are read as \"-\", \"'\", \"\"\" or a blank");
  separator = text;
  return std::nullopt;
}

// A motion column is one field, by number or by heading.
OptionError ReadMotionColumn(ColumnOption& column, std::string_view option, const std::string& text) {
  // ReadColumn's errors pass through, including the empty one for a missing value; a heading has
  // one field and is accepted, while "1-2" is refused.
  if (auto error = ReadColumn(column, option, text)) return error;
  if (column.fields > 1) return std::string(option) + ": a motion is one column, not \"" + text + "\"";
  return std::nullopt;
}

OptionError ReadFormat(RADecFormat& format, std::string_view option, const std::string& text) {
  std::string error;
  // Only --in-format takes "auto"; the value goes back as the error text so the caller can set the
  // auto flag.
  if (option == "--in-format" && EqualsIgnoringCase(text, "auto")) return std::string("auto");
  const auto parsed = ParseFormatOption(text, error);
  if (!parsed) return std::string(option) + ": " + error;
  format = *parsed;
  return std::nullopt;
}

OptionError ReadLayout(ConvertOptions& options, const std::string& text) {
  // Every --layout value resets layoutAuto, so a later name overrides an earlier auto; an unknown
  // name also clears it before the error returns.
  options.layoutAuto = EqualsIgnoringCase(text, "auto");
  if (options.layoutAuto) return std::nullopt;
  const auto parsed = LayoutOption(text);
  if (!parsed) return "unknown layout \"" + text + "\" (use tab, comma, space or auto)";
  options.layout = *parsed;
  return std::nullopt;
}

// Digits alone are a column number, two numbers joined by "-" a span of
// columns ("1-3"); any other text a heading.
OptionError ReadColumn(ColumnOption& column, std::string_view option, const std::string& text) {
  // An empty value leaves the column untouched, and `given` is not set.
  if (text.empty()) return "";
  column.given = true;
  const auto dash = text.find('-');
  // A span needs digits on both sides of the first dash: "1-2-3" has "2-3" after it and is taken
  // as a heading.
  const bool span = dash != std::string::npos && AllDigits(std::string_view(text).substr(0, dash)) &&
                    AllDigits(std::string_view(text).substr(dash + 1));
  if (!AllDigits(text) && !span) {
    column.number = 0;
    column.fields = 1;
    column.name = text;
    return std::nullopt;
  }
  // "4-6" gives first 4, last 6 and fields 3; "7" gives first and last 7 and fields 1.
  const auto first = ColumnNumber(std::string_view(text).substr(0, span ? dash : text.size()));
  const auto last = span ? ColumnNumber(std::string_view(text).substr(dash + 1)) : first;
  if (!first || !last) return std::string(option) + ": columns are numbered from 1, not \"" + text + "\"";
  // "3-1" is refused because last is less than first, and "1-4" because 4 - 1 = 3 would make four
  // columns.
  if (*last < *first || *last - *first >= 3)
    return std::string(option) + ": a value spans one to three columns, not \"" + text + "\"";
  column.number = *first;
  column.fields = *last - *first + 1;
  // Clearing the name lets a numeric value replace an earlier heading.
  column.name.clear();
  return std::nullopt;
}

// A file or folder name; an empty one counts as missing.
OptionError ReadName(std::string& name, const std::string& text) {
  if (text.empty()) return "";
  name = text;
  return std::nullopt;
}

OptionError ReadJobs(unsigned& jobs, const std::string& text) {
  // from_chars for unsigned refuses a sign, and the end check refuses "4x".
  unsigned value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 1 || value > kMostJobs)
    return "--jobs takes a whole number from 1 to 256, not \"" + text + "\"";
  jobs = value;
  return std::nullopt;
}

std::optional<RADecFormat> ParseFormatOption(const std::string& text, std::string& error) {
  const auto fields = SplitFormatFields(text);
  RADecFormat format;
  // The Dec field is optional: with one field, decFormat keeps the RADecFormat default.
  if (!TakeLayout(fields[0], RADecFormat::SupportedRAFormats(), "RA", format.raFormat, error))
    return std::nullopt;
  if (fields.size() > 1 &&
      !TakeLayout(fields[1], RADecFormat::SupportedDecFormats(), "Dec", format.decFormat, error))
    return std::nullopt;
  if (fields.size() > 2) {
    if (!EqualsIgnoringCase(fields[2], "Y") && !EqualsIgnoringCase(fields[2], "N")) {
      error = "the third field of a format is Y or N, not \"" + fields[2] + "\"";
      return std::nullopt;
    }
    format.localised = EqualsIgnoringCase(fields[2], "Y");
  }
  // Fields 3 and 4 are the RA and Dec decimals; "HMS|DMS|N|2|1" sets RADecimals to 2 and
  // DecDecimals to 1.
  for (std::size_t i = 3; i < 5 && i < fields.size(); ++i) {
    const auto decimals = Decimals(fields[i]);
    if (!decimals) {
      error = "decimals must be a whole number from 0 to " + std::to_string(kMostFormatDecimals) +
              ", not \"" + fields[i] + "\"";
      return std::nullopt;
    }
    (i == 3 ? format.RADecimals : format.DecDecimals) = *decimals;
  }
  // The count is checked after the first five fields are read, so an error in one of them is
  // reported first.
  if (fields.size() > 5) {
    error = "a format has at most five fields";
    return std::nullopt;
  }
  return format;
}

}  // namespace orvanta::cli
