#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "core/conversion/CoordinateConverter.h"
#include "gui/shell/MainWindowFixture.h"
#include "support/WindowParts.h"

// Frames and epochs in the window: exact presets where a frame needs them,
// headings that name what the numbers are, frames that keep their epochs,
// typed exact epochs, the identity, far epochs, Galactic and ecliptic.
namespace orvanta {
namespace {

class FramesTest : public MainWindowTest {
protected:
  void chooseFrame(EpochSelector* panel, const char* frame) {
    panel->findChild<Popup*>("framePopup")->setValue(frame);
  }
  QString headingTip(int column) {
    return testing::Parts(window).model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
  }
  void setOutFormat(const char* descriptor) {
    testing::Parts(window).outFormat->setFormat(RADecFormat(std::string_view(descriptor)));
  }
  static void type(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }
};

// FK4, ICRS and the rest are defined at the Besselian and Julian epochs:
// with one of them in play the presets are those epochs, and the headings
// say so; back to FK5 on both sides, the calendar presets and "(2000.0)".
TEST_F(FramesTest, AnotherFrameMakesThePresetsExactAndTheHeadingsSaySo) {
  start();
  window->convertPair("10 06", "+20 12");
  chooseFrame(testing::Parts(window).toEpoch, "ICRS");
  EXPECT_EQ(headingTip(0), "FK5, equinox JD 2451545.0");
  EXPECT_EQ(heading(0), "Input RA (FK5 J2000.0)");
  EXPECT_EQ(heading(3), "Output Dec (ICRS)");
  EXPECT_TRUE(outcome().contains("Besselian and Julian epochs"));
  EXPECT_TRUE(dialogs->messages.isEmpty());
  const ResultRow expected =
      CoordinateConverter(testing::Parts(window).inFormat->format(),
                          testing::Parts(window).outFormat->format(),
                          FramedEpoch{ReferenceFrame::FK5, 2451545.0}, FramedEpoch{ReferenceFrame::ICRS, 0})
          .Convert("10 06", "+20 12");
  EXPECT_EQ(cell(0, 2), ToQString(expected.outputRA));
  chooseFrame(testing::Parts(window).toEpoch, "FK5");
  EXPECT_EQ(headingTip(0), "FK5, equinox JD 2451544.5");
  EXPECT_EQ(heading(0), "Input RA (2000.0)");
}

// Exact epochs are named as such, a date as a date, in the list, the copy
// and the export alike.
TEST_F(FramesTest, HeadingsNameExactEpochsAndDates) {
  start();
  testing::Parts(window).toEpoch->setSerialised(R"({"epochPopup":5,"epochDate":"2026-12-14"})");
  EXPECT_EQ(heading(2), "Output RA (2026-12-14)");
  testing::Parts(window).exactEpochsItem->trigger();
  testing::Parts(window).fromEpoch->setSerialised(R"({"epochPopup":1,"epochDate":"2010-03-05"})");
  EXPECT_EQ(heading(0), "Input RA (B1950.0)");
  EXPECT_EQ(heading(3), "Output Dec (2026-12-14)");
  window->convertPair("10 06", "+20 12");
  window->copySelectedRows();
  const QString copied = QApplication::clipboard()->text();
  EXPECT_TRUE(copied.startsWith("Input RA (B1950.0)\tInput Dec (B1950.0)\tOutput RA (2026-12-14)\t"))
      << ToStdString(copied);
}

// Going FK5 -> FK4 -> FK5 gives the panel's FK5 epoch back, and the rows
// their FK5 values.
TEST_F(FramesTest, AFrameGetsItsEpochBack) {
  start();
  testing::Parts(window).fromEpoch->setSerialised(R"({"epochPopup":5,"epochDate":"1975-07-02"})");
  window->convertPair("10 06", "+20 12");
  const QString before = cell(0, 2);
  chooseFrame(testing::Parts(window).fromEpoch, "FK4");
  EXPECT_EQ(heading(0), "Input RA (FK4 B1950.0)");
  EXPECT_NE(cell(0, 2), before);
  chooseFrame(testing::Parts(window).fromEpoch, "FK5");
  EXPECT_EQ(testing::Parts(window).fromEpoch->epoch()->isoDate(), "1975-07-02");
  EXPECT_EQ(heading(0), "Input RA (1975-07-02)");
  EXPECT_EQ(cell(0, 2), before);
}

// With Exact Epochs a typed J2016.0 converts the rows, heads them and comes
// back after a restart; JNow is the instant of the conversion.
TEST_F(FramesTest, TypedExactEpochsConvertAndComeBack) {
  platform::setUtcClock([] { return CalendarDateTime{2026, 12, 13, 9, 30, 0}; });
  start();
  testing::Parts(window).exactEpochsItem->trigger();
  window->convertPair("10 06", "+20 12");
  QLineEdit* box = testing::Parts(window).toEpoch->findChild<Popup*>("epochPopup")->lineEdit();
  ASSERT_TRUE(box);
  type(box, "J2016.0");
  EXPECT_EQ(heading(2), "Output RA (J2016.0)");
  EXPECT_EQ(headingTip(2), "FK5, equinox JD 2457389.0");
  const ResultRow expected =
      CoordinateConverter(testing::Parts(window).inFormat->format(),
                          testing::Parts(window).outFormat->format(), 2451545.0, 2457389.0)
          .Convert("10 06", "+20 12");
  EXPECT_EQ(cell(0, 2), ToQString(expected.outputRA));
  testing::Parts(window).fromEpoch->findChild<Popup*>("epochPopup")->setValue("JNow");
  EXPECT_EQ(heading(0), "Input RA (2026-12-13 09:30 UTC)");
  EXPECT_EQ(headingTip(0), "FK5, equinox JD 2461387.89583");
  quit();
  platform::setUtcClock(nullptr);
  start();
  EXPECT_EQ(heading(2), "Output RA (J2016.0)");
  EXPECT_EQ(testing::Parts(window).toEpoch->epochJulian(), 2457389.0);
}

// FK4's epoch of observation: its field shows whole, and a new epoch
// converts the rows again and is named in the heading's tooltip.
TEST_F(FramesTest, Fk4HasItsEpochOfObservation) {
  start();
  setOutFormat("HH MM SS\t+DD MM SS\tN\t4\t3");  // fine enough for a few mas
  window->convertPair("10 06", "+20 12");
  chooseFrame(testing::Parts(window).fromEpoch, "FK4");
  auto* label = testing::Parts(window).fromEpoch->findChild<QLabel*>("observedLabel");
  auto* field = testing::Parts(window).fromEpoch->findChild<QLineEdit*>("observedField");
  ASSERT_TRUE(label && field);
  ASSERT_TRUE(label->isVisible() && field->isVisible());
  EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()));
  const QString atB1950 = cell(0, 2);
  type(field, "B1975.5");
  EXPECT_NE(cell(0, 2), atB1950);
  EXPECT_EQ(headingTip(0), "FK4, equinox B1950.0 (JD 2433282.42346), observed B1975.5");
}

// The same epoch and frame on both sides give every row back as it was read.
TEST_F(FramesTest, TheSameEpochAndFrameAreTheIdentity) {
  start();
  testing::Parts(window).inFormat->setFormat(
      RADecFormat(std::string_view("DDD°MM'SS\"\t+DD°MM'SS\"\tN\t8\t8")));
  setOutFormat("DDD°MM'SS\"\t+DD°MM'SS\"\tN\t8\t8");
  for (const char* frame : {"FK5", "Galactic", "Ecliptic"}) {
    SCOPED_TRACE(frame);
    chooseFrame(testing::Parts(window).fromEpoch, frame);
    chooseFrame(testing::Parts(window).toEpoch, frame);
    window->convertPair("123°45'06.12345678\"", "+45°00'00.12345678\"");
    const int row = testing::Parts(window).model->rowCount() - 1;
    EXPECT_EQ(cell(row, 2), "123°45'06.12345678\"");
    EXPECT_EQ(cell(row, 3), "+45°00'00.12345678\"");
  }
}

// An epoch more than 2,000 years from J2000.0 is converted, with a note.
TEST_F(FramesTest, AFarEpochIsTakenWithANote) {
  start();
  window->convertPair("10 06", "+20 12");
  testing::Parts(window).toEpoch->setSerialised(R"({"epochPopup":5,"epochDate":"9999-12-31"})");
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 1);
  EXPECT_EQ(heading(2), "Output RA (9999-12-31)");
  EXPECT_EQ(outcome(),
            "The output epoch 9999-12-31 is more than 2,000 years from J2000.0: the IAU 1976 precession is "
            "not meant for it");
}

// The note comes from the epochs the window opens with, not from a panel
// caught half-restored: a fresh start is quiet, a saved far epoch is told.
TEST_F(FramesTest, TheStartNotesOnlyASavedFarEpoch) {
  start();
  EXPECT_EQ(outcome(), "");
  testing::Parts(window).toEpoch->setSerialised(R"({"epochPopup":5,"epochDate":"9999-12-31"})");
  quit();

  start();
  EXPECT_EQ(outcome(),
            "The output epoch 9999-12-31 is more than 2,000 years from J2000.0: the IAU 1976 precession is "
            "not meant for it");
}

// Galactic and ecliptic longitudes need a degree layout: an hour layout is
// refused with a message naming the degree layouts, and nothing changes.
TEST_F(FramesTest, GalacticAndEclipticLongitudesAreDegrees) {
  start();
  window->convertPair("17 45.6", "-28 56.2");
  const QString fk5 = cell(0, 2);
  chooseFrame(testing::Parts(window).toEpoch, "Galactic");
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_TRUE(
      dialogs->messages[0].startsWith("Galactic longitudes (l) are angles in degrees: choose one of "
                                      "the RA degree layouts DDD, DDD MM, DDD MM SS"));
  EXPECT_EQ(testing::Parts(window).toEpoch->frame(), ReferenceFrame::FK5);
  EXPECT_EQ(cell(0, 2), fk5);

  setOutFormat("DDD\t+DD\tN\t3\t3");
  chooseFrame(testing::Parts(window).toEpoch, "Galactic");
  EXPECT_EQ(testing::Parts(window).toEpoch->frame(), ReferenceFrame::Galactic);
  EXPECT_EQ(heading(2), "Output l (Galactic)");
  EXPECT_EQ(heading(3), "Output b (Galactic)");
  // The Galactic centre, to the input's tenth of a minute.
  EXPECT_TRUE(cell(0, 2).startsWith("359.9") || cell(0, 2).startsWith("000.0")) << ToStdString(cell(0, 2));

  auto* raLayout = testing::Parts(window).outFormat->findChild<QComboBox*>("RAFormat");
  ASSERT_NE(raLayout, nullptr);
  raLayout->setCurrentIndex(raLayout->findText("HH MM SS"));  // as a user's choice does
  EXPECT_EQ(dialogs->messages.size(), 2);
  EXPECT_EQ(testing::Parts(window).outFormat->format().raFormat, "DDD");

  chooseFrame(testing::Parts(window).toEpoch, "Ecliptic");
  EXPECT_EQ(heading(2), "Output \u03bb (Ecliptic J2000.0)");
  EXPECT_EQ(heading(1), "Input Dec (FK5 J2000.0)");
}

// A frame that needs degrees, stored with an hour layout (a file changed by
// hand), comes back as FK5 rather than show longitudes as hours.
TEST_F(FramesTest, AStoredGalacticSideWithAnHourLayoutComesBackAsFk5) {
  start();
  setOutFormat("DDD\t+DD\tN\t3\t3");
  chooseFrame(testing::Parts(window).toEpoch, "Galactic");
  quit();
  std::string bytes = testing::ReadFile(settingsFile());
  const std::string degrees = "<string>DDD\t+DD\tN\t3\t3</string>";
  const auto at = bytes.find(degrees);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, degrees.size(), "<string>HH\t+DD\tN\t3\t3</string>");
  testing::WriteFile(settingsFile(), bytes);
  start();
  EXPECT_EQ(testing::Parts(window).toEpoch->frame(), ReferenceFrame::FK5);
  EXPECT_EQ(heading(2), "Output RA (2000.0)");
  EXPECT_EQ(outcome(),
            "Galactic longitudes need an RA degree layout (DDD \u2026): the output frame is FK5 again");
}

}  // namespace
}  // namespace orvanta
