#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/ConvertOptions.h"

namespace orvanta::cli {

// An error message when an option's value is refused, nothing when it is
// taken; an empty message when the value counts as missing (the caller then
// names what the option needs).
using OptionError = std::optional<std::string>;

// The readers of one option's value each: they check the text and set the
// members it stands for. Epochs and frames are read by FrameEpochOptions.
OptionError ReadDecimalSeparator(std::string& separator, const std::string& text);
// Digits alone are a column number, two numbers joined by "-" a span of
// one to three columns ("1-3"); any other text a heading.
OptionError ReadColumn(ColumnOption& column, std::string_view option, const std::string& text);
// A motion column is one field, by number or by heading.
OptionError ReadMotionColumn(ColumnOption& column, std::string_view option, const std::string& text);
// "auto" for --in-format comes back as the error text "auto": the caller
// decides what it means.
OptionError ReadFormat(RADecFormat& format, std::string_view option, const std::string& text);
OptionError ReadLayout(ConvertOptions& options, const std::string& text);
// A file or folder name; an empty one counts as missing.
OptionError ReadName(std::string& name, const std::string& text);
OptionError ReadJobs(unsigned& jobs, const std::string& text);

}  // namespace orvanta::cli
