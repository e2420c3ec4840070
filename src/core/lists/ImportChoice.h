#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/formats/PreparedFormat.h"
#include "core/formats/RADecFormat.h"
#include "core/lists/ListColumns.h"
#include "core/lists/ListGuess.h"
#include "core/lists/ListLayout.h"

namespace orvanta {

// How an import reads a list file: the list layout (None: the window's own),
// which fields are RA, Dec and the label, whether the first line is a
// heading, the motion fields, and the input format the values are written in where that is not
// the window's, with the notation they are read in where no layout is it.
// The default is a plain two-column file in the window's layout and format.
struct ImportChoice {
  ListColumns columns;
  bool headingLine = false;
  ListLayout layout = ListLayout::None;
  std::optional<RADecFormat> format{};
  InputNotation notation{};
  MotionColumns motion{};  // the star's motion, read where chosen
  bool operator==(const ImportChoice& other) const;
};

// What an import proposes for a file before asking: its first lines, the
// choice to propose (the layout always named), everything as the lines show
// it, and whether the file is a plain list of two columns without a heading
// that reads as the window is set (as well as any other way), so that no
// question is needed.
struct ImportProposal {
  std::vector<std::string> lines;
  ImportChoice choice;
  ListGuess found;
  bool plain = false;
  bool askRAUnit = false;  // the choice's RA could be hours or degrees: ask
};

// The window's layout and input format where they read the first lines as
// well as what the lines show (then without a format of its own), else what
// the lines show.
ImportProposal ProposeImport(std::vector<std::string> lines, ListLayout windowLayout,
                             const RADecFormat& inFormat);

// The choice a guess makes, the motion columns found by their headings as
// the command line finds them.
ImportChoice ChoiceOf(const ListGuess& guess);

// How many data lines of `lines` (the heading line left out) read cleanly
// with the choice, the input format given where it has none.
std::size_t ReadableLines(const std::vector<std::string>& lines, const ImportChoice& choice,
                          const RADecFormat& inFormat);

}  // namespace orvanta
