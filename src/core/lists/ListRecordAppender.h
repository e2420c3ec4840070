#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/lists/ListLayout.h"

namespace orvanta {

// Appends one record of a known number of fields to a text, field by field,
// exactly as AppendListRecord writes it, so that a caller can write each
// field's text straight into the record without a string of its own:
//   record.beginField().append(...); record.endField();
// The separators come before each field; in the comma layout a field that
// needs quotes is quoted when it ends. No line end is appended. The None
// layout is not for it: AppendListRecord writes nothing there.
class ListRecordAppender {
public:
  ListRecordAppender(std::string& out, ListLayout layout, std::size_t fieldCount)
      : out(out), layout(layout), fieldCount(fieldCount) {}

  // Appends the separator before the next field; the field's text goes
  // after it, into the returned text.
  std::string& beginField();
  // Ends the field begun last.
  void endField();
  void appendField(std::string_view field) {
    beginField().append(field);
    endField();
  }

private:
  std::string& out;
  ListLayout layout;
  std::size_t fieldCount;
  std::size_t index = 0;
  std::size_t fieldStart = 0;
};

}  // namespace orvanta
