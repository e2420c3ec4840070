#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/formats/NotationGuess.h"
#include "core/formats/PreparedFormat.h"
#include "core/formats/RADecFormat.h"
#include "core/lists/ListColumns.h"
#include "core/lists/ListLayout.h"

// How a list file is to be read, found once from its first lines: the list
// layout, the heading line, the RA and Dec columns, and the notations the
// values are written in. The command line and the import preview both ask
// here, so they read a file alike; the lines are then read strictly as found.
namespace orvanta {

// What is settled before the lines are looked at; what is left unset is
// found from them.
struct ListFacts {
  std::optional<ListLayout> layout;
  std::optional<bool> headingLine;
  std::optional<ListColumns> columns;
  // Unset: the RA and Dec notations, their decimals and a decimal comma are
  // found, and the format is made of the layouts nearest to them.
  std::optional<RADecFormat> format;
  // Where the user settled what the lines leave open.
  RAUnit raUnit = RAUnit::Unknown;
  // The decimal separator of the user's locale: a comma-separated line of
  // lone numbers ("12,5,+45,5") holds decimal commas only where it is ",".
  std::string localSeparator = ".";
  // Columns not given are looked for anywhere in the line (a name first,
  // say); otherwise they start at the first field.
  bool columnsAnywhere = true;
};

struct ListGuess {
  ListLayout layout = ListLayout::Tab;
  bool headingLine = false;
  std::vector<std::string> headings;  // the heading line's fields, when there is one
  ListColumns columns;
  RADecFormat format;      // the given format, or the one found
  InputNotation notation;  // where the values are read in a notation no layout is
  // What was found (not given), a sentence each, for the user.
  std::vector<std::string> found;
  // What the lines leave open: the RA could be hours or degrees (`format`
  // has hours); which fields hold RA and Dec; no notation reads the values.
  bool raUnitOpen = false;
  std::string columnsProblem;
  std::string notationProblem;
  bool settled() const { return !raUnitOpen && columnsProblem.empty() && notationProblem.empty(); }
};

// The lines as read from the start of the file, blank and comment lines
// included (they are passed over); a few hundred are plenty.
ListGuess GuessListReading(std::span<const std::string> lines, const ListFacts& facts);

// Whether a line split into fields is a heading, not data: fewer than half
// of its fields begin like a number ("12", "-5", ".5", "+45 00").
bool LooksLikeHeading(std::span<const std::string> fields);

// Where a list file's values are read over several fields, the columns of
// a plain list (nothing chosen) as its lines show them, or nullopt with a
// problem. RA and Dec start at field 1 (anywhere with `anywhere`: in the
// first run of numbers) and are written over as many fields as the numbers
// tell: a sign starts the Dec, decimals end a value, or the run is halved.
// A value written in a layout of one field is one field. Extra numbers after
// the Dec are left alone, but where they could still belong to it, or the
// lines disagree, nothing is settled.
struct SpanGuess {
  std::optional<ListColumns> columns;
  std::string problem;
};
SpanGuess GuessValueSpans(std::span<const std::vector<std::string>> rows, bool anywhere, int raMostFields,
                          int decMostFields);

}  // namespace orvanta
