/*
 * Tests the text form of the epoch choice. IsIsoDateShape accepts only year-month-day strings
 * written in ASCII digits. ParseEpochText reads a JSON object and keeps each member that passes
 * its own check, falling back to row 2 and the given today string for the rest. WriteEpochText
 * produces compact JSON that ParseEpochText reads back unchanged for every row and date tried.
 */
#include "gui/epochs/EpochText.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace orvanta {
namespace {

// Passed as the fallback date, so each parse case can tell a kept epochDate from a defaulted one.
const QString kToday = "2025-04-20";

TEST(EpochTextTest, DateShape) {
  struct Case {
    const char* text;
    bool shaped;
  };
  // Accepted shapes have a year of four or more digits with at most one leading minus. Month 00 or
  // 13 and day 00 or 32 are refused, so 1987-04-32 fails on its day while 12345-12-31 passes.
  const Case cases[] = {
      {"1987-04-12", true},
      {"0000-01-01", true},
      {"-0044-03-15", true},
      {"12345-12-31", true},
      {"1987-4-12", false},
      {"87-04-12", false},
      {"1987-00-12", false},
      {"1987-13-12", false},
      {"1987-04-00", false},
      {"1987-04-32", false},
      {"1987/04/12", false},
      {" 1987-04-12", false},
      {"1987-04-12 ", false},
      {"+1987-04-12", false},
      {"--1987-04-12", false},
      {"1987-04-1x", false},
      {"", false},
      {"-", false},
      {"١٩٨٧-٠٤-١٢", false},  // Arabic-Indic digits are not ASCII digits
  };
  for (const Case& c : cases) {
    // Names the text under test in any failure report, since every case shares the one EXPECT line
    // below.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsIsoDateShape(QString::fromUtf8(c.text)), c.shaped);
  }
}

TEST(EpochTextTest, ParseTakesEachUsableMemberAndDefaultsTheRest) {
  struct Case {
    const char* label;
    const char* text;
    int epochPopup;
    QString epochDate;
  };
  // Each member is judged alone: row 6 falls back to 2 yet its valid date is kept. 4.0 counts as
  // the whole number 4, while 4.5, 1e300, text and booleans fall back. Anything that is not valid
  // JSON, or not an object, yields both defaults.
  const Case cases[] = {
      {"both members", R"({"epochPopup":5,"epochDate":"1987-04-12"})", 5, "1987-04-12"},
      {"members in either order, white space", "{ \"epochDate\" : \"2010-03-05\" ,\n \"epochPopup\" : 1 }", 1,
       "2010-03-05"},
      {"empty text", "", 2, kToday},
      {"empty object", "{}", 2, kToday},
      {"date written without quotes is not JSON", R"({"epochPopup":5,"epochDate":1987-04-12})", 2, kToday},
      {"array, not object", "[5,\"1987-04-12\"]", 2, kToday},
      {"truncated", R"({"epochPopup":5,"epochDate":"1987-04-12")", 2, kToday},
      {"row 0", R"({"epochPopup":0})", 0, kToday},
      {"row above 5", R"({"epochPopup":6,"epochDate":"1987-04-12"})", 2, "1987-04-12"},
      {"row -1 (nothing chosen when saved)", R"({"epochPopup":-1})", 2, kToday},
      {"fractional row", R"({"epochPopup":4.5})", 2, kToday},
      {"whole number written with a fraction", R"({"epochPopup":4.0})", 4, kToday},
      {"huge row", R"({"epochPopup":1e300})", 2, kToday},
      {"row as text", R"({"epochPopup":"5"})", 2, kToday},
      {"row as boolean", R"({"epochPopup":true})", 2, kToday},
      {"date in another form", R"({"epochPopup":5,"epochDate":"12/04/1987"})", 5, kToday},
      {"date as number", R"({"epochPopup":5,"epochDate":19870412})", 5, kToday},
      {"negative year", R"({"epochPopup":5,"epochDate":"-0044-03-15"})", 5, "-0044-03-15"},
      {"member names are case-sensitive JSON keys", R"({"EpochPopup":5})", 2, kToday},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const EpochState state = ParseEpochText(QString::fromUtf8(c.text), kToday);
    EXPECT_EQ(state.epochPopup, c.epochPopup);
    EXPECT_EQ(state.epochDate, c.epochDate);
  }
}

TEST(EpochTextTest, WriteIsCompactJsonWithTheDateAsAString) {
  const QString text = WriteEpochText(5, "1987-04-12");
  // No space anywhere shows the output is compact rather than indented JSON.
  EXPECT_FALSE(text.contains(' '));
  EXPECT_TRUE(text.contains(R"("epochDate":"1987-04-12")")) << text.toStdString();
  EXPECT_TRUE(text.contains(R"("epochPopup":5)")) << text.toStdString();

  const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
  // Exactly two members, so nothing beyond epochPopup and epochDate is written.
  EXPECT_EQ(object.size(), 2);
}

TEST(EpochTextTest, WrittenTextReadsBack) {
  // Covers every row below kEpochRowCount with a positive, a negative and a zero year, so each row
  // and each date form survive a write followed by a parse.
  for (int row = 0; row < kEpochRowCount; ++row) {
    for (const QString& date : {QString("1987-04-12"), QString("-4712-01-01"), QString("0000-12-31")}) {
      SCOPED_TRACE(QString("row %1, %2").arg(row).arg(date).toStdString());
      const EpochState state = ParseEpochText(WriteEpochText(row, date), kToday);
      EXPECT_EQ(state.epochPopup, row);
      EXPECT_EQ(state.epochDate, date);
    }
  }
}

}  // namespace
}  // namespace orvanta
