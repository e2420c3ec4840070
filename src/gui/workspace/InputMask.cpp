#include "gui/workspace/InputMask.h"

#include "gui/QtText.h"

namespace orvanta {
namespace {

// Characters that mean something in a Qt input mask and so must be escaped
// to stand for themselves.
bool IsQtMaskCharacter(QChar c) {
  static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};");
  return special.contains(c);
}

void AppendLiteral(QString& out, QChar c) {
  if (IsQtMaskCharacter(c)) out += QLatin1Char('\\');
  out += c;
}

}  // namespace

QString QtInputMask(std::string_view mask, QChar decimalSeparator) {
  const QString source = ToQString(mask);
  QString out;
  for (qsizetype i = 0; i < source.size(); ++i) {
    const QChar c = source[i];
    if (c == QLatin1Char('\\') && i + 1 < source.size()) {
      AppendLiteral(out, source[++i]);
    } else if (c == QLatin1Char('#')) {
      out += QLatin1Char('9');
    } else if (c == QLatin1Char('9')) {
      out += QLatin1Char('0');
    } else if (c == QLatin1Char('&')) {
      out += QLatin1Char('X');
    } else if (c == QLatin1Char('.')) {
      AppendLiteral(out, decimalSeparator);
    } else {
      AppendLiteral(out, c);
    }
  }
  return out;
}

}  // namespace orvanta
