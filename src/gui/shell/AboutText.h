#pragma once

#include <QCoreApplication>
#include <QString>

namespace orvanta {

// What Help > About says: the version, and the models, frames, star motion
// and epochs the conversions use.
class AboutText {
  Q_DECLARE_TR_FUNCTIONS(orvanta::AboutText)

public:
  static QString text();
};

}  // namespace orvanta
