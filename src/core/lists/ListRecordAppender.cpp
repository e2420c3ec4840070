/*
 * Writes a record field by field. beginField() adds the separator before every field but the first
 * and marks where the field starts. endField() counts the field and, in the comma layout, rewrites
 * it quoted when needed, telling the quoting test whether it is the last field.
 */
#include "core/lists/ListRecordAppender.h"

#include "core/lists/CommaSeparated.h"

namespace orvanta {

std::string& ListRecordAppender::beginField() {
  if (index > 0) {
    switch (layout) {
      case ListLayout::Tab:
        out.push_back('\t');
        break;
      case ListLayout::Space:
        out.push_back(' ');
        break;
      case ListLayout::Comma:
        out.push_back(',');
        break;
      case ListLayout::None:
        break;
    }
  }
  fieldStart = out.size();
  return out;
}

void ListRecordAppender::endField() {
  ++index;
  if (layout != ListLayout::Comma) return;
  const bool isLast = index == fieldCount;
  if (!CommaFieldNeedsQuotes(std::string_view(out).substr(fieldStart), isLast)) return;
  const std::string field = out.substr(fieldStart);
  out.resize(fieldStart);
  AppendQuotedCommaField(out, field);
}

}  // namespace orvanta
