#pragma once

#include <QString>

// The epoch selector's saved state as a compact JSON object,
// {"epochDate":"1987-04-12","epochPopup":5}. Needs QtCore only.
namespace orvanta {

inline constexpr int kEpochRowCount = 6;    // "B1900.0" .. "Other"
inline constexpr int kDefaultEpochRow = 2;  // "J2000.0"

struct EpochState {
  int epochPopup = kDefaultEpochRow;
  QString epochDate;  // YYYY-MM-DD
  // With exact epochs: an epoch typed in the epoch box ("J2016.0",
  // "JD2460000.5"), which the popup row ("Other") and date stand in for
  // where it is not read; "" for none.
  QString epochText;
  // The epoch of observation of FK4 positions as typed; "" for B1950.0.
  QString observed;
};

// Reads a saved epoch text. Each member that is missing or unusable takes
// the value an empty text gives: "epochPopup" must be an integer 0..5, else
// kDefaultEpochRow; "epochDate" must be a string shaped YYYY-MM-DD (optional
// leading '-', four or more year digits, month 01-12, day 01-31), else
// `todayIso`; "epochText" and "observed" must be strings, else "". Text that
// is not a JSON object counts as empty. Whether the day exists in its month,
// and whether the typed texts read as epochs, is for the caller to decide.
EpochState ParseEpochText(const QString& text, const QString& todayIso);

// The compact JSON text of a state; "epochDate" is written as a JSON string,
// "epochText" and "observed" only when they are not empty, so a state
// without them reads as it always has.
QString WriteEpochText(int epochPopup, const QString& isoDate);
QString WriteEpochText(const EpochState& state);

// True for the YYYY-MM-DD shape described above.
bool IsIsoDateShape(const QString& text);

}  // namespace orvanta
