/*
 * Guesses how to read a list file: which separator splits its fields, whether the first line is a
 * heading, which fields hold RA, Dec and a label, and the notation and decimal separator of the
 * values. GuessListReading drops non-data lines and tries each layout that splits the lines alike;
 * GuessWithLayout tries a comma layout with and without decimal commas joined; GuessInLayout takes
 * off the heading, joins decimal commas, then runs FindColumns and FindNotations over a shared
 * Reading. Anything the caller's facts give is taken instead of guessed. Each finding is added to
 * found as a sentence, and a failure is written to columnsProblem or notationProblem.
 */
#include "core/lists/ListGuess.h"

#include <algorithm>
#include <string_view>

#include "core/NumberText.h"
#include "core/TrimBlanks.h"
#include "core/formats/TypographicText.h"
#include "core/lists/HeadingColumns.h"
#include "core/lists/ListLineConverter.h"

namespace orvanta {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The most fields one RA or Dec value may span, as in degrees, minutes and seconds written apart.
constexpr std::size_t kMostValueFields = 3;

std::optional<TextShape> PlainShape(std::string_view field) {
  std::string plain;
  // The shape is taken of the field's plain-typography form, with plain as the buffer that form is
  // written into.
  return ShapeOf(PlainTypography(field, plain));
}

// A field that is one number alone, which a value over several fields is made of.
std::optional<TextShape> LoneNumber(std::string_view field) {
  const auto shape = PlainShape(field);
  // Only the Decimal and Compact families count; any other shape, or none, means the field cannot
  // be a piece of a value spread over several fields.
  if (!shape || (shape->family != NotationFamily::Decimal && shape->family != NotationFamily::Compact))
    return std::nullopt;
  return shape;
}

bool BeginsLikeNumber(std::string_view field) {
  std::string plain;
  std::string_view text = TrimBlanks(PlainTypography(field, plain));
  // One sign and then one leading '.' or ',' are passed over, so "-.5" and ",5" begin like numbers
  // while "ra" does not.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text = TrimBlanks(text.substr(1));
  if (!text.empty() && (text.front() == '.' || text.front() == ',')) text.remove_prefix(1);
  return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

// How one line's values lie: where the RA starts and how many fields RA and
// Dec take, or why that cannot be told.
struct RowSpans {
  std::size_t start = 0;
  std::size_t ra = 1;
  std::size_t dec = 1;
  std::size_t extra = 0;  // numbers after the Dec
  std::string open;       // why the line does not tell, when it does not
  // extra is left out, so lines that differ only in how many numbers follow the Dec still agree.
  bool operator==(const RowSpans& other) const {
    return start == other.start && ra == other.ra && dec == other.dec && open == other.open;
  }
};

// The fields the RA takes in a run of numbers: one with decimals; up to a
// signed one (the Dec); up to one with decimals; or half the run.
std::size_t RAFieldsOfRun(const std::vector<TextShape>& run) {
  // Run 83.6 -5.4 gives 1 at once. Run 12 30 00.5 -45 10 20: the first has no decimals, the sign
  // at index 3 gives 3. Without sign or decimals, half the run is taken; 0 means the RA's end
  // cannot be told.
  if (run[0].fractionDigits > 0) return 1;
  for (std::size_t i = 1; i < run.size() && i <= kMostValueFields; ++i)
    if (run[i].hasSign) return i;
  for (std::size_t i = 1; i < run.size() && i < kMostValueFields; ++i)
    if (run[i].fractionDigits > 0) return i + 1;
  // Four unsigned whole numbers split 2 and 2; an odd run, or 8 numbers (4 exceeds 3), gives 0.
  if (run.size() % 2 == 0 && run.size() / 2 <= kMostValueFields) return run.size() / 2;
  return 0;
}

// The Dec's fields after `ra` of them: the rest, up to one with decimals or
// as many as the RA took. Where a further small unsigned number could still
// be a piece of it, 0.
std::size_t DecFieldsOfRun(const std::vector<TextShape>& run, std::size_t ra) {
  const std::size_t left = run.size() - ra;
  for (std::size_t i = 0; i < left && i < kMostValueFields; ++i)
    if (run[ra + i].fractionDigits > 0) return i + 1;
  // Run 5 30 12 5 7 with ra 2: none has decimals, left is 3, which is more than ra, so dec is 2;
  // run[4] (7) is unsigned and under 60, so it might still belong to the Dec and 0 is returned.
  if (left <= ra) return left;
  const std::size_t dec = std::min(ra, kMostValueFields);
  // left > ra >= dec here, so run[ra + dec] always exists.
  const TextShape& next = run[ra + dec];
  if (dec < kMostValueFields && !next.hasSign && next.first < 60) return 0;
  return dec;
}

RowSpans SpansOfRun(const std::vector<TextShape>& run, std::size_t start, int raMost, int decMost) {
  RowSpans spans;
  spans.start = start;
  // A format read as one whole or fixed-width text fixes the value at one field, whatever the run
  // looks like.
  spans.ra = raMost == 1 ? 1 : RAFieldsOfRun(run);
  // An RA taking the whole run leaves nothing for the Dec.
  if (spans.ra == 0 || spans.ra >= run.size()) {
    spans.open = std::to_string(run.size()) + " numbers where RA and Dec cannot be told apart";
    return spans;
  }
  spans.dec = decMost == 1 ? 1 : DecFieldsOfRun(run, spans.ra);
  if (spans.dec == 0) {
    spans.open = std::to_string(run.size()) + " numbers where the end of the Dec cannot be told";
    return spans;
  }
  spans.extra = run.size() - spans.ra - spans.dec;
  return spans;
}

std::vector<TextShape> NumberRun(const std::vector<std::string>& fields, std::size_t start) {
  std::vector<TextShape> run;
  for (std::size_t i = start; i < fields.size(); ++i) {
    const auto shape = LoneNumber(fields[i]);
    // The run stops at the first field that is not a lone number.
    if (!shape) break;
    run.push_back(*shape);
  }
  return run;
}

// Anywhere in the line: the first field written as a coordinate starts the
// values; two coordinates of their own are RA and Dec as they stand.
RowSpans SpansOfRow(const std::vector<std::string>& fields, bool anywhere, int raMost, int decMost) {
  std::size_t start = 0;
  if (anywhere) {
    while (start < fields.size() && !PlainShape(fields[start])) ++start;
    // A start needs at least one field after it for the Dec.
    if (start + 1 >= fields.size()) return {0, 1, 1, 0, "no two coordinates"};
  }
  const std::vector<TextShape> run = NumberRun(fields, start);
  // Three or more lone numbers in a row may be values spread over several fields; fewer mean one
  // field for each value.
  if (run.size() >= 3) return SpansOfRun(run, start, raMost, decMost);
  // Without anywhere, the default spans stand: RA in field 0, Dec in field 1, one field each.
  if (!anywhere) return {};
  std::size_t dec = start + 1;
  while (dec < fields.size() && !PlainShape(fields[dec])) ++dec;
  if (dec >= fields.size()) return {0, 1, 1, 0, "no two coordinates"};
  RowSpans spans{start, 1, 1, 0, {}};
  // A field between the two coordinates leaves the line open, so GuessValueSpans passes it over
  // instead of guessing.
  if (dec != start + 1) spans.open = "the coordinates are not side by side";
  return spans;
}

std::vector<std::string_view> DataLines(std::span<const std::string> lines) {
  std::vector<std::string_view> data;
  for (const std::string& line : lines)
    if (!IsNotDataLine(line)) data.emplace_back(line);
  return data;
}

Rows SplitRows(std::span<const std::string_view> lines, ListLayout layout) {
  ListLineSplitter splitter(layout);
  ListFields split;
  Rows rows;
  for (const std::string_view line : lines) {
    splitter.split(line, split);
    auto& fields = rows.emplace_back();
    for (std::size_t i = 0; i < split.size(); ++i) fields.emplace_back(split[i]);
  }
  return rows;
}

std::string_view LayoutWord(ListLayout layout) {
  switch (layout) {
    case ListLayout::Tab:
      return "tab";
    case ListLayout::Comma:
      return "comma";
    case ListLayout::Space:
      return "space";
    case ListLayout::None:
      break;
  }
  return "no";
}

// A file's layout splits its lines alike: every data line into the same
// number of fields, two or more (a heading line may differ).
bool SplitsAlike(const Rows& rows) {
  // A heading line is left out of the count, since its field count may differ from the data's.
  const std::size_t first = !rows.empty() && LooksLikeHeading(rows.front()) ? 1 : 0;
  if (rows.size() <= first) return false;
  const std::size_t count = rows[first].size();
  // A layout that leaves every line as one field never counts as splitting alike.
  return count >= 2 && std::all_of(rows.begin() + static_cast<std::ptrdiff_t>(first), rows.end(),
                                   [&](const auto& fields) { return fields.size() == count; });
}

// A comma-separated file written with decimal commas and no quotes: a field
// of digits alone is the decimals of the value before it, where that value
// is written over several pieces ("12 30 00,5") or the user's locale writes
// decimal commas. `pieces` keeps, per joined field, the raw fields it spans.
struct CommaDecimals {
  Rows rows;
  std::vector<std::vector<std::size_t>> spans;
  bool joined = false;
};

bool DigitsOnly(std::string_view field) {
  field = TrimBlanks(field);
  return !field.empty() && std::all_of(field.begin(), field.end(), IsDigit);
}

bool TakesDecimals(std::string_view value, bool localComma) {
  value = TrimBlanks(value);
  if (value.empty() || value.back() < '0' || value.back() > '9' || value.find(',') != std::string_view::npos)
    return false;
  // Without a local decimal comma, a lone number before digits stays apart: "83" then "6" are two
  // values, while "12 30 00" then "5" join, since "12 30 00" is not a lone number.
  return localComma || !LoneNumber(value);
}

CommaDecimals JoinDecimalCommas(const Rows& rows, bool localComma) {
  CommaDecimals result;
  for (const auto& fields : rows) {
    auto& joined = result.rows.emplace_back();
    auto& spans = result.spans.emplace_back();
    for (const std::string& field : fields) {
      // Row "12 30 00", "5", "-45": "5" is digits only and "12 30 00" ends in a digit without a
      // comma, so they become "12 30 00,5" spanning two raw fields.
      if (!joined.empty() && DigitsOnly(field) && TakesDecimals(joined.back(), localComma)) {
        joined.back() += "," + std::string(TrimBlanks(field));
        ++spans.back();
        result.joined = true;
        continue;
      }
      joined.push_back(field);
      spans.push_back(1);
    }
  }
  return result;
}

// The raw fields that joined columns stand for, the same in every line, or nullopt.
std::optional<ListColumns> RawColumns(const CommaDecimals& decimals, const ListColumns& joined) {
  std::optional<ListColumns> raw;
  for (const auto& spans : decimals.spans) {
    // Lines too short for the joined columns tell nothing and are passed over; if all are, the
    // result is nullopt.
    if (spans.size() < joined.fieldsNeeded()) continue;
    const auto start = [&](std::size_t column) {
      std::size_t field = 0;
      // With spans 2, 1, 2, joined column 2 starts at raw field 3 and its width is start(3) -
      // start(2) = 2.
      for (std::size_t i = 0; i < column; ++i) field += spans[i];
      return field;
    };
    const auto width = [&](std::size_t column, std::size_t count) {
      return start(column + count) - start(column);
    };
    ListColumns columns{start(joined.raColumn), start(joined.decColumn), std::nullopt,
                        width(joined.raColumn, joined.raFields), width(joined.decColumn, joined.decFields)};
    if (joined.labelColumn) columns.labelColumn = start(*joined.labelColumn);
    // Every line must map the joined columns to the same raw fields; otherwise nothing is
    // returned.
    if (raw && !(*raw == columns)) return std::nullopt;
    raw = columns;
  }
  return raw;
}

}  // namespace

bool LooksLikeHeading(std::span<const std::string> fields) {
  std::size_t filled = 0;
  std::size_t numbers = 0;
  for (const std::string& field : fields) {
    if (TrimBlanks(field).empty()) continue;
    ++filled;
    numbers += BeginsLikeNumber(field) ? 1 : 0;
  }
  // Fewer than half of the filled fields may begin like numbers: "name, ra, dec" is a heading;
  // "M42, 83.8, -5.4" is not, as 2 of 3 do.
  return filled > 0 && 2 * numbers < filled;
}

SpanGuess GuessValueSpans(std::span<const std::vector<std::string>> rows, bool anywhere, int raMostFields,
                          int decMostFields) {
  std::optional<RowSpans> settled;
  std::string open;
  for (const auto& fields : rows) {
    const RowSpans spans = SpansOfRow(fields, anywhere, raMostFields, decMostFields);
    // A line that does not tell is passed over; the first reason is kept for the case where no
    // line tells.
    if (!spans.open.empty()) {
      if (open.empty()) open = spans.open;
      continue;
    }
    // All lines that tell must agree on start and spans, with extra not compared.
    if (settled && !(*settled == spans))
      return {std::nullopt, "the lines hold their values in different fields"};
    // Of agreeing lines, the one with the most numbers after the Dec is kept.
    if (!settled || spans.extra > settled->extra) settled = spans;
  }
  if (!settled) return {std::nullopt, open.empty() ? "no lines" : open};
  SpanGuess guess;
  guess.columns =
      ListColumns{settled->start, settled->start + settled->ra, std::nullopt, settled->ra, settled->dec};
  return guess;
}

}  // namespace orvanta

namespace orvanta {
namespace {

// An unknown layout name, or a method other than whole or fixed-width text, allows up to three
// fields.
int MostFields(const std::string& layoutName, bool isRA) {
  const CoordinateLayout* layout = FindLayout(isRA ? RALayouts() : DecLayouts(), layoutName);
  if (!layout) return static_cast<int>(kMostValueFields);
  const bool oneText = layout->method == FieldMethod::WholeText || layout->method == FieldMethod::FixedWidth;
  return oneText ? 1 : static_cast<int>(kMostValueFields);
}

std::string FieldsText(std::size_t column, std::size_t count) {
  return (count > 1 ? "fields " : "field ") + ColumnSpanText(column, count);
}

// The value texts of one column, a span's fields put back together as the
// line converter puts them.
std::vector<std::string> ValueTexts(const Rows& rows, std::size_t column, std::size_t count,
                                    std::string_view separator) {
  std::vector<std::string> texts;
  for (const auto& fields : rows) {
    // Lines too short for the span are left out.
    if (fields.size() < column + count) continue;
    std::string text = fields[column];
    // Fields 12, 30 and 00.5 joined with " " give "12 30 00.5".
    for (std::size_t i = column + 1; i < column + count; ++i) text.append(separator).append(fields[i]);
    texts.push_back(std::move(text));
  }
  return texts;
}

// State shared by FindColumns and FindNotations for one layout; facts is a reference, so a Reading
// must not outlive the caller's facts.
struct Reading {
  const ListFacts& facts;
  ListLayout layout;
  Rows rows;  // data lines, the heading line taken off
  CommaDecimals decimals;
  bool commaJoins = false;  // span fields are put back together with ","
  // The RA unit the headings imply, used only when the facts give none.
  RAUnit headingUnit = RAUnit::Unknown;
};

// The columns: given, named by the headings, or told by the values. Where
// the fields were joined at decimal commas, the columns found are turned
// back into the raw fields they span.
void FindColumns(Reading& reading, ListGuess& guess) {
  const ListFacts& facts = reading.facts;
  // Columns given in the facts are taken as they stand, with no sentence added to found.
  if (facts.columns) {
    guess.columns = *facts.columns;
    return;
  }
  std::optional<ListColumns> joined;
  bool named = false;
  if (guess.headingLine) {
    const HeadingColumns headed = ColumnsFromHeadings(guess.headings);
    // Blank-separated data under fewer headings: the headings name no fields.
    const bool misaligned = !reading.decimals.rows.empty() && reading.layout == ListLayout::Space &&
                            reading.decimals.rows.front().size() != guess.headings.size();
    // Headings are used only when they name columns and, for a blank-separated layout, the first
    // data line splits into as many fields as the headings.
    if (headed.columns && !misaligned) {
      joined = headed.columns;
      named = true;
      reading.headingUnit = headed.raUnit;
      guess.found.push_back("RA and Dec under the headings " + headed.taken);
    }
  }
  if (!joined) {
    // Without a format in the facts, each value may span up to three fields.
    const int raMost = facts.format ? MostFields(facts.format->raFormat, true) : 3;
    const int decMost = facts.format ? MostFields(facts.format->decFormat, false) : 3;
    const SpanGuess spans = GuessValueSpans(reading.decimals.rows, facts.columnsAnywhere, raMost, decMost);
    if (!spans.columns) {
      guess.columnsProblem = spans.problem;
      return;
    }
    joined = spans.columns;
  }
  // Columns found on joined fields count joined fields and are mapped back to raw ones; without
  // joining they are raw already.
  const auto raw = reading.decimals.joined ? RawColumns(reading.decimals, *joined) : joined;
  if (!raw) {
    guess.columnsProblem = "the decimal commas lie in different fields from line to line";
    return;
  }
  guess.columns = *raw;
  // Columns named by headings already have their sentence in found.
  if (named) return;
  std::string text = "RA in " + FieldsText(raw->raColumn, raw->raFields) + ", Dec in " +
                     FieldsText(raw->decColumn, raw->decFields);
  if (raw->labelColumn) text += ", label in field " + ColumnSpanText(*raw->labelColumn, 1);
  guess.found.push_back(std::move(text));
}

std::string NotationText(const ColumnNotation& notation) {
  std::string text = "\"" + std::string(notation.written->name) + "\"";
  if (notation.decimals > 0)
    text +=
        " with " + std::to_string(notation.decimals) + (notation.decimals == 1 ? " decimal" : " decimals");
  // The letters note is added only when the text is read with a different layout whose method is
  // letter marks with "d" as the first separator.
  if (notation.reading != notation.written && notation.reading->method == FieldMethod::LetterMarks &&
      notation.reading->firstSeparator == "d")
    text += " (written with d, m and s letters)";
  return text;
}

void FindNotations(const Reading& reading, ListGuess& guess) {
  const ListColumns& columns = guess.columns;
  // Span fields are joined as the line converter joins them: with "," where decimal commas were
  // joined or given, else with a blank.
  const std::string_view join = reading.commaJoins ? "," : " ";
  const auto raTexts = ValueTexts(reading.rows, columns.raColumn, columns.raFields, join);
  const auto decTexts = ValueTexts(reading.rows, columns.decColumn, columns.decFields, join);
  const std::vector<std::string_view> raViews(raTexts.begin(), raTexts.end());
  const std::vector<std::string_view> decViews(decTexts.begin(), decTexts.end());
  // A unit from the facts wins over one the headings imply.
  const RAUnit unit = reading.facts.raUnit != RAUnit::Unknown ? reading.facts.raUnit : reading.headingUnit;
  const ColumnNotation ra = GuessRANotation(raViews, unit);
  const ColumnNotation dec = GuessDecNotation(decViews);
  if (!ra.reading || !dec.reading) {
    guess.notationProblem = !ra.reading ? "RA: " + ra.problem : "Dec: " + dec.problem;
    return;
  }
  // A decimal of 0 means no separator was seen; only two different separators seen clash.
  if (ra.decimal != 0 && dec.decimal != 0 && ra.decimal != dec.decimal) {
    guess.notationProblem = "RA and Dec use different decimal separators";
    return;
  }
  const bool comma = ra.decimal == ',' || dec.decimal == ',';
  RADecFormat& format = guess.format;
  format.raFormat = ra.written->name;
  format.decFormat = dec.written->name;
  format.localised = comma;
  format.decimalSeparator = comma ? "," : ".";
  format.RADecimals = ra.decimals;
  format.DecDecimals = dec.decimals;
  // A reading notation is kept only where it differs from the written one; nullptr means the text
  // is read as written.
  guess.notation = {ra.reading != ra.written ? ra.reading : nullptr,
                    dec.reading != dec.written ? dec.reading : nullptr,
                    {}};
  guess.raUnitOpen = ra.unitOpen;
  std::string text = "RA as " + NotationText(ra) + ", Dec as " + NotationText(dec);
  if (comma) text += ", decimal comma";
  guess.found.push_back(std::move(text));
}

ListGuess GuessInLayout(std::span<const std::string_view> lines, ListLayout layout, const ListFacts& facts,
                        bool decimalCommas) {
  ListGuess guess;
  guess.layout = layout;
  Reading reading{facts, layout, SplitRows(lines, layout), {}, false, RAUnit::Unknown};
  guess.headingLine =
      facts.headingLine.value_or(!reading.rows.empty() && LooksLikeHeading(reading.rows.front()));
  if (guess.headingLine && !facts.headingLine) guess.found.emplace_back("the first line is a heading");
  if (guess.headingLine && !reading.rows.empty()) {
    guess.headings = reading.rows.front();
    // The heading row is taken off so it is never read as values.
    reading.rows.erase(reading.rows.begin());
  }
  const bool givenComma = facts.format && facts.format->NumberSeparator() == ",";
  // The decimal separator comes from the given format if there is one, else from the user's
  // locale.
  const bool localComma = facts.format ? givenComma : facts.localSeparator == ",";
  if (layout == ListLayout::Comma && decimalCommas)
    reading.decimals = JoinDecimalCommas(reading.rows, localComma);
  // Without joining, the rows stand as split and no spans are kept, so FindColumns takes the
  // columns as raw.
  if (!reading.decimals.joined) reading.decimals = CommaDecimals{reading.rows, {}, false};
  reading.commaJoins = layout == ListLayout::Comma && (reading.decimals.joined || givenComma);
  FindColumns(reading, guess);
  if (!guess.columnsProblem.empty()) return guess;
  // A given format replaces the notation guess entirely.
  if (facts.format) {
    guess.format = *facts.format;
    return guess;
  }
  FindNotations(reading, guess);
  return guess;
}

bool ReadsThrough(const ListGuess& guess) {
  return guess.columnsProblem.empty() && guess.notationProblem.empty();
}

// With decimal commas where they could be, else as the fields stand.
ListGuess GuessWithLayout(std::span<const std::string_view> lines, ListLayout layout,
                          const ListFacts& facts) {
  ListGuess guess = GuessInLayout(lines, layout, facts, true);
  // Only a comma layout gets a second try: the plain reading is used only when the joined one
  // fails and the plain one reads through; if both fail, the joined one's problems are kept.
  if (layout != ListLayout::Comma || ReadsThrough(guess)) return guess;
  ListGuess plain = GuessInLayout(lines, layout, facts, false);
  return ReadsThrough(plain) ? plain : guess;
}

ListLayout FallbackLayout(std::span<const std::string_view> lines) {
  const auto any = [&](char c) {
    return std::any_of(lines.begin(), lines.end(),
                       [c](std::string_view line) { return line.find(c) != line.npos; });
  };
  if (any('\t')) return ListLayout::Tab;
  if (any(',')) return ListLayout::Comma;
  return ListLayout::Space;
}

}  // namespace

ListGuess GuessListReading(std::span<const std::string> lines, const ListFacts& facts) {
  const std::vector<std::string_view> data = DataLines(lines);
  // A layout given in the facts is used whether or not it splits the lines alike.
  if (facts.layout) return GuessWithLayout(data, *facts.layout, facts);
  std::optional<ListGuess> first;
  // Tab, comma, space in this order: the first layout that reads through wins; otherwise the first
  // that split alike is kept with its problems.
  for (const ListLayout layout : {ListLayout::Tab, ListLayout::Comma, ListLayout::Space}) {
    if (!SplitsAlike(SplitRows(data, layout))) continue;
    ListGuess guess = GuessWithLayout(data, layout, facts);
    if (ReadsThrough(guess)) {
      first = std::move(guess);
      break;
    }
    if (!first) first = std::move(guess);
  }
  // If no layout split alike: tab if any line holds a tab, else comma if any holds a comma, else
  // space.
  if (!first) first = GuessWithLayout(data, FallbackLayout(data), facts);
  // The layout sentence goes first in found, ahead of what the reading found.
  first->found.insert(first->found.begin(),
                      "the fields are " + std::string(LayoutWord(first->layout)) + "-separated");
  return *first;
}

}  // namespace orvanta
