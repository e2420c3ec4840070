// The epoch panel's saved text from any bytes: it must parse or fall back,
// always to a row from 0 to 5 and a YYYY-MM-DD date, and what it gives must
// be written and read back to the same state.
#include <QString>

#include "gui/epochs/EpochText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvanta;
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString today = QStringLiteral("2026-12-13");
  const EpochState state = ParseEpochText(text, today);
  if (state.epochPopup < 0 || state.epochPopup > 5 || !IsIsoDateShape(state.epochDate)) __builtin_trap();
  const EpochState again = ParseEpochText(WriteEpochText(state.epochPopup, state.epochDate), today);
  if (again.epochPopup != state.epochPopup || again.epochDate != state.epochDate) __builtin_trap();
  return 0;
}
