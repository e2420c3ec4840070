/*
 * Decides which columns of a list hold RA and Dec by their headings alone. Three ways are tried in
 * turn: the program's own export headings, a position split over piece columns, and then the
 * usual-name guess of GuessCoordinateColumns. The first way that settles both RA and Dec wins. The
 * result also records which way that was, the RA unit where the headings show it, and the headings
 * taken, quoted for the user. Headings are compared ignoring letter case and the blanks around
 * them.
 */
#include "core/lists/HeadingColumns.h"

#include <algorithm>
#include <array>

#include "core/TextCase.h"
#include "core/TrimBlanks.h"
#include "core/conversion/ResultHeadings.h"

namespace orvanta {
namespace {

// A heading with the underscores of a space-separated export as blanks.
std::string Unjoined(std::string_view heading) {
  // Trimming first lets a heading with leading blanks still match by prefix; "Input_RA_(2000.0)"
  // becomes "Input RA (2000.0)".
  std::string text(TrimBlanks(heading));
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

// "Input RA" alone or followed by its epoch in brackets: "Input RA (2000.0)".
bool IsOwnHeading(std::string_view heading, std::string_view name) {
  const std::string text = Unjoined(heading);
  if (text.size() < name.size() || !EqualsIgnoringCase(std::string_view(text).substr(0, name.size()), name))
    return false;
  const std::string_view after = TrimBlanks(std::string_view(text).substr(name.size()));
  // Only a bracket may follow the name: "Input RA (2000.0)" passes, while "Input RA offset" leaves
  // "offset" and fails.
  return after.empty() || after.front() == '(';
}

std::optional<std::size_t> FindOwn(std::span<const std::string> headings, std::string_view name) {
  for (std::size_t i = 0; i < headings.size(); ++i)
    if (IsOwnHeading(headings[i], name)) return i;
  return std::nullopt;
}

std::string PairText(std::span<const std::string> headings, std::size_t ra, std::size_t dec) {
  return "\"" + std::string(TrimBlanks(headings[ra])) + "\" and \"" + std::string(TrimBlanks(headings[dec])) +
         "\"";
}

std::optional<HeadingColumns> OwnColumns(std::span<const std::string> headings) {
  // Input is tried first, so when both pairs are there the input pair is taken; Output serves only
  // when the input pair is incomplete.
  for (const std::string_view side : {"Input", "Output"}) {
    const auto ra = FindOwn(headings, std::string(side) + " RA");
    const auto dec = FindOwn(headings, std::string(side) + " Dec");
    // A side with only RA or only Dec is passed over.
    if (!ra || !dec) continue;
    HeadingColumns found;
    found.columns = ListColumns{*ra, *dec, FindOwn(headings, kLabelHeading)};
    found.kind = HeadingColumns::Kind::Own;
    const bool bothPairs =
        side == "Input" && FindOwn(headings, "Output RA") && FindOwn(headings, "Output Dec");
    // For example: "Input RA (2000.0)" and "Input Dec (2000.0)" (the input pair).
    found.taken = PairText(headings, *ra, *dec) + (bothPairs ? " (the input pair)" : "");
    return found;
  }
  return std::nullopt;
}

// The whole trimmed heading must equal the name, unlike IsOwnHeading's prefix test.
bool SameHeading(std::string_view heading, std::string_view name) {
  return EqualsIgnoringCase(TrimBlanks(heading), name);
}

// The first run of at least two consecutive headings that name `pieces` in
// their order, starting at any of them ("DEd DEm DEs" has no "DE-").
std::optional<std::pair<std::size_t, std::size_t>> FindPieces(std::span<const std::string> headings,
                                                              std::span<const std::string_view> pieces) {
  for (std::size_t i = 0; i < headings.size(); ++i) {
    const auto first = std::find_if(pieces.begin(), pieces.end(),
                                    [&](std::string_view piece) { return SameHeading(headings[i], piece); });
    // A heading that names no piece cannot start a run.
    if (first == pieces.end()) continue;
    std::size_t count = 1;
    // Counts the following headings that name the following pieces in order. For "DEd DEm DEs" the
    // run starts at DEd, the second piece, and counts 3.
    for (auto next = first + 1; next != pieces.end() && i + count < headings.size(); ++next, ++count)
      if (!SameHeading(headings[i + count], *next)) break;
    // A lone "RAh" counts only 1 and is skipped; the result is the run's first column and its
    // length.
    if (count >= 2) return std::pair{i, count};
  }
  return std::nullopt;
}

std::optional<HeadingColumns> PieceColumns(std::span<const std::string> headings) {
  static constexpr std::array<std::string_view, 3> kRAPieces{"RAh", "RAm", "RAs"};
  static constexpr std::array<std::string_view, 4> kDecPieces{"DE-", "DEd", "DEm", "DEs"};
  const auto ra = FindPieces(headings, kRAPieces);
  const auto dec = FindPieces(headings, kDecPieces);
  if (!ra || !dec) return std::nullopt;
  HeadingColumns found;
  // The first RA and Dec columns, no label, then how many columns each run spans.
  found.columns = ListColumns{ra->first, dec->first, std::nullopt, ra->second, dec->second};
  // Pieces headed RAh, RAm and RAs are hours.
  found.raUnit = RAUnit::Hours;
  found.kind = HeadingColumns::Kind::Pieces;
  // For example: "RAh" to "RAs" and "DE-" to "DEs".
  found.taken = "\"" + headings[ra->first] + "\" to \"" + headings[ra->first + ra->second - 1] + "\" and \"" +
                headings[dec->first] + "\" to \"" + headings[dec->first + dec->second - 1] + "\"";
  return found;
}

}  // namespace

RAUnit UnitOfRAHeading(std::string_view heading) {
  // Only ASCII letters are kept, case-folded, so "RA (hours)" becomes "rahours" and "ra_deg"
  // becomes "radeg".
  std::string letters;
  for (const char c : heading)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) letters.push_back(FoldAsciiCase(c));
  // "deg" is tested first, so a heading naming degrees is never taken for hours.
  if (letters.find("deg") != std::string::npos) return RAUnit::Degrees;
  if (letters.starts_with("rah") || letters.find("hms") != std::string::npos ||
      letters.find("hour") != std::string::npos)
    return RAUnit::Hours;
  return RAUnit::Unknown;
}

HeadingColumns ColumnsFromHeadings(std::span<const std::string> headings) {
  if (auto own = OwnColumns(headings)) return *own;
  if (auto pieces = PieceColumns(headings)) return *pieces;
  HeadingColumns found;
  const ColumnGuess guess = GuessCoordinateColumns(headings);
  // With no usual names found, the result keeps Kind::None and no columns.
  if (!guess.found()) return found;
  found.columns = ListColumns{*guess.ra.column, *guess.dec.column, std::nullopt};
  found.kind = HeadingColumns::Kind::UsualNames;
  // Only this way reads the unit from the heading text; own headings leave it Unknown.
  found.raUnit = UnitOfRAHeading(headings[*guess.ra.column]);
  found.taken = PairText(headings, *guess.ra.column, *guess.dec.column);
  return found;
}

}  // namespace orvanta
