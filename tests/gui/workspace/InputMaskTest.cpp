/*
 * Checks that the program's input masks turn into Qt line-edit masks, and that digits typed
 * through those masks read back as a valid right ascension or declination. Every supported layout
 * is tried with both decimal separators, localised and not.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "core/formats/RADecFormat.h"
#include "gui/QtText.h"
#include "gui/workspace/InputMask.h"

namespace orvanta {
namespace {

TEST(InputMask, TranslatesToQtSyntax) {
  // The cases show the mapping: '#' becomes Qt's '9' and '9' becomes '0'. An escaped character
  // stays literal, so "\\." stays a period. An unescaped '.' becomes the separator passed in, so
  // with ',' it is written ','.
  EXPECT_EQ(QtInputMask("", '.'), "");
  EXPECT_EQ(QtInputMask("##\\ ##\\ ##\\.99999", ','), "99 99 99.00000");
  EXPECT_EQ(QtInputMask("##\\ ##\\ ##.99999", ','), "99 99 99,00000");
  EXPECT_EQ(QtInputMask("&##\\:##\\:##\\.99999", '.'), "X99:99:99.00000");
  // Letters that mean something to Qt are escaped when they are literals.
  EXPECT_EQ(QtInputMask("##\\h##\\m##\\.999999", '.'), "99\\h99m99.000000");
  // The degree sign and apostrophe are literals with no Qt meaning, so they pass through
  // unescaped; the expected text is UTF-8, hence fromUtf8.
  EXPECT_EQ(QtInputMask("###\\°##\\'##\\.999999", '.'), QString::fromUtf8("999°99'99.000000"));
}

// Digits typed into a masked field read back without a message, in every
// layout and in both decimal-separator modes.
TEST(InputMask, TypedDigitsReadCleanly) {
  for (const char* separator : {".", ","}) {
    for (bool localised : {false, true}) {
      RADecFormat format;
      format.localised = localised;
      format.decimalSeparator = separator;
      // Each call builds a new field, so no text carries over from one layout to the next; the
      // mask takes the first character of the separator string.
      auto typeInto = [&](const std::string& mask, const char* keys) {
        QLineEdit field;
        field.setInputMask(QtInputMask(mask, QLatin1Char(separator[0])));
        QTest::keyClicks(&field, keys);
        return ToStdString(field.text());
      };
      for (const auto& ra : RADecFormat::SupportedRAFormats()) {
        format.raFormat = ra;
        // A layout with no mask has nothing to type into and is skipped.
        if (format.RAMask().empty()) continue;
        // The keys fill the mask's digit positions from the left, and the text read back includes
        // the mask's literals.
        const std::string text = typeInto(format.RAMask(), "1203015");
        SCOPED_TRACE(ra + " as " + text + (localised ? " (localised " : " (") + separator + ")");
        std::string message;
        format.ImportRA(text, message);
        EXPECT_EQ(message, "");
      }
      for (const auto& dec : RADecFormat::SupportedDecFormats()) {
        format.decFormat = dec;
        if (format.DecMask().empty()) continue;
        const std::string text = typeInto(format.DecMask(), "-451230");
        SCOPED_TRACE(dec + " as " + text + (localised ? " (localised " : " (") + separator + ")");
        std::string message;
        // The leading '-' key must survive the mask as a sign, so the declination read back is
        // below zero.
        EXPECT_LT(format.ImportDec(text, message), 0.0);
        EXPECT_EQ(message, "");
      }
    }
  }
}

}  // namespace
}  // namespace orvanta
