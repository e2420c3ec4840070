/*
 * Words the window's notes on a conversion. Each function takes frames, layouts or epochs, asks
 * the core whether there is anything to say, and builds a translated sentence from core names
 * passed through ToQString.
 */
#include "gui/workspace/ConversionNotes.h"

#include <QStringList>

#include "core/conversion/ResultHeadings.h"
#include "core/formats/FormatCatalogue.h"
#include "core/frames/LongitudeLayouts.h"
#include "gui/QtText.h"

namespace orvanta {

std::optional<QString> ConversionNotes::LongitudeLayoutProblem(ReferenceFrame frame,
                                                               const std::string& raLayout) {
  // The core decides whether there is a problem; this side only words it, listing every RA layout
  // marked arcDegrees.
  if (!orvanta::LongitudeLayoutProblem(frame, raLayout)) return std::nullopt;
  QStringList degreeLayouts;
  for (const CoordinateLayout& layout : RALayouts())
    if (layout.arcDegrees) degreeLayouts << ToQString(layout.name);
  // The last degree layout is split off so that the list reads naturally: layouts A, B and C give
  // "A, B or C".
  const QString last = degreeLayouts.takeLast();
  return tr("%1 longitudes (%2) are angles in degrees: choose one of the RA degree layouts %3, not the "
            "hour "
            "layout %4.")
      .arg(ToQString(FrameName(frame)), ToQString(CoordinateNamesOf(frame).longitude),
           tr("%1 or %2").arg(degreeLayouts.join(QStringLiteral(", ")), last), ToQString(raLayout));
}

QString ConversionNotes::FrameReset(bool input, ReferenceFrame frame) {
  const QString note =
      input ? tr("%1 longitudes need an RA degree layout (DDD …): the input frame is FK5 again")
            : tr("%1 longitudes need an RA degree layout (DDD …): the output frame is FK5 again");
  return note.arg(ToQString(std::string(FrameName(frame))));
}

QString ConversionNotes::EpochRange(const FramedEpoch& from, const std::string& fromHeading,
                                    const FramedEpoch& to, const std::string& toHeading) {
  // The same framed epoch on both sides gives no note, however far it lies from J2000.0.
  if (SameFramedEpoch(from, to)) return {};
  QStringList notes;
  if (EpochRangeNote(from, {}))
    notes << tr("The input epoch %1 is more than 2,000 years from J2000.0: the %2 precession is not meant "
                "for it")
                 .arg(ToQString(fromHeading), ToQString(PrecessionModel(from.frame)));
  if (EpochRangeNote(to, {}))
    notes << tr("The output epoch %1 is more than 2,000 years from J2000.0: the %2 precession is not meant "
                "for it")
                 .arg(ToQString(toHeading), ToQString(PrecessionModel(to.frame)));
  // The sides' notes are joined with "; ", so one or two sentences come back in a single string.
  return notes.join(QStringLiteral("; "));
}

}  // namespace orvanta
