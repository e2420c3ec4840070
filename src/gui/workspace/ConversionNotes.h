#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <string>

#include "core/frames/FramedEpoch.h"
#include "core/frames/ReferenceFrame.h"

namespace orvanta {

// What the window says about a conversion the panels stand for, in a
// sentence for the user.
class ConversionNotes {
  Q_DECLARE_TR_FUNCTIONS(orvanta::ConversionNotes)

public:
  // Galactic and ecliptic longitudes are degrees: a side on such a frame
  // needs its format's RA field in a degree layout. Nothing when it has one.
  static std::optional<QString> LongitudeLayoutProblem(ReferenceFrame frame, const std::string& raLayout);
  // A stored side whose layout writes hours went back to FK5 (input: which side).
  static QString FrameReset(bool input, ReferenceFrame frame);
  // An equinox far from J2000.0 is converted all the same; the notes say
  // that the precession is not meant for it. "" when neither side is.
  static QString EpochRange(const FramedEpoch& from, const std::string& fromHeading, const FramedEpoch& to,
                            const std::string& toHeading);
};

}  // namespace orvanta
