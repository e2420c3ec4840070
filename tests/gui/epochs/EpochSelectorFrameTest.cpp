#include <gtest/gtest.h>

#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "core/Platform.h"
#include "gui/QtText.h"
#include "gui/epochs/EpochDatePicker.h"
#include "gui/epochs/EpochSelector.h"
#include "gui/widgets/Popup.h"

namespace orvanta {
namespace {

class EpochSelectorFrameTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::setClock([] { return CalendarDateTime{2025, 4, 20, 14, 30, 0}; });
    platform::setUtcClock([] { return CalendarDateTime{2025, 4, 20, 12, 30, 0}; });
    panel = std::make_unique<EpochSelector>(".");
    epochPopup = panel->findChild<Popup*>("epochPopup");
    framePopup = panel->findChild<Popup*>("framePopup");
    ASSERT_TRUE(epochPopup && framePopup);
    panel->open();
    panel->setSerialised(R"({"epochPopup":5,"epochDate":"1987-04-12"})");
  }
  void TearDown() override {
    panel.reset();
    platform::setClock(nullptr);
    platform::setUtcClock(nullptr);
  }
  // Types into a field and presses Return, as the user does.
  static void type(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }
  QLineEdit* epochBox() const { return epochPopup->lineEdit(); }
  QString panelToolTip() const { return panel->findChild<QGroupBox*>("gbox")->toolTip(); }

  std::unique_ptr<EpochSelector> panel;
  Popup* epochPopup = nullptr;
  Popup* framePopup = nullptr;
};

TEST_F(EpochSelectorFrameTest, FrameRowsAndDefault) {
  const QStringList rows{"FK5", "FK4", "ICRS", "Galactic", "Ecliptic", "Apparent"};
  ASSERT_EQ(framePopup->count(), rows.size());
  for (int row = 0; row < rows.size(); ++row) EXPECT_EQ(framePopup->itemText(row), rows[row]);
  EXPECT_EQ(panel->frame(), ReferenceFrame::FK5);
  EXPECT_EQ(panel->findChild<QLabel*>("frameLabel")->text(), "Frame:");
  EXPECT_TRUE(epochPopup->isEnabled());
}

TEST_F(EpochSelectorFrameTest, ChoosingAFrameRaisesFrameChangedOnly) {
  QSignalSpy frames(panel.get(), &EpochSelector::frameChanged);
  QSignalSpy values(panel.get(), &EpochSelector::valueChanged);
  const struct {
    const char* row;
    ReferenceFrame frame;
    bool epochEnabled;
    const char* epochRow;
  } cases[] = {
      {"FK4", ReferenceFrame::FK4, false, "B1950.0"},  // FK4's equinox is B1950.0
      {"ICRS", ReferenceFrame::ICRS, false, "B1950.0"},
      {"Apparent", ReferenceFrame::Apparent, true, "JNow"},  // first chosen: its date is now
      {"FK5", ReferenceFrame::FK5, true, "Other"},           // FK5's own epoch again
  };
  int raised = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    framePopup->setValue(c.row);
    EXPECT_EQ(frames.count(), ++raised);
    EXPECT_EQ(frames.last().at(0).value<ReferenceFrame>(), c.frame);
    EXPECT_EQ(panel->frame(), c.frame);
    EXPECT_EQ(epochPopup->isEnabled(), c.epochEnabled);
    EXPECT_EQ(epochPopup->Value(), c.epochRow);
  }
  EXPECT_EQ(values.count(), 0);
}

TEST_F(EpochSelectorFrameTest, SettingAFrameRaisesNothing) {
  QSignalSpy frames(panel.get(), &EpochSelector::frameChanged);
  QSignalSpy values(panel.get(), &EpochSelector::valueChanged);
  panel->setFrame(ReferenceFrame::FK4);
  EXPECT_EQ(panel->frame(), ReferenceFrame::FK4);
  EXPECT_EQ(framePopup->Value(), "FK4");
  EXPECT_EQ(epochPopup->Value(), "B1950.0");
  EXPECT_EQ(frames.count() + values.count(), 0);
}

// The panel's tooltip tells which instant the epoch stands for.
TEST_F(EpochSelectorFrameTest, ReckoningDecidesThePresetsJulianDate) {
  panel->setEpoch(CalendarDateTime(2000, 1, 1));
  EXPECT_EQ(panel->epochJulian(), 2451544.5);
  EXPECT_EQ(panelToolTip(), "FK5, equinox JD 2451544.5");
  panel->setEpochReckoning(EpochReckoning::ExactEpochs);
  EXPECT_EQ(panel->epochJulian(), 2451545.0);
  EXPECT_EQ(panelToolTip(), "FK5, equinox JD 2451545.0");
  EXPECT_EQ(epochPopup->toolTip(), "");
  // A picked date is its 0 h whatever the reckoning.
  panel->setEpoch(CalendarDateTime(1987, 4, 12));
  EXPECT_EQ(panel->epochJulian(), 2446897.5);
  panel->setFrame(ReferenceFrame::ICRS);
  EXPECT_EQ(panelToolTip(), "ICRS");
  EXPECT_EQ(panel->framedEpoch().frame, ReferenceFrame::ICRS);
}

TEST_F(EpochSelectorFrameTest, GalacticHasNoEpochAndEclipticHasOne) {
  framePopup->setValue("Galactic");
  EXPECT_FALSE(epochPopup->isEnabled());
  EXPECT_EQ(panelToolTip(), "Galactic (IAU 1958, tied to ICRS)");
  framePopup->setValue("Ecliptic");
  EXPECT_TRUE(epochPopup->isEnabled());
  EXPECT_EQ(panelToolTip(), "Ecliptic, equinox JD 2446897.5");
}

// Going back to a frame gives back the epoch the panel had in it; a frame
// chosen for the first time starts from the epoch shown.
TEST_F(EpochSelectorFrameTest, FramesKeepTheirEpochs) {
  QSignalSpy values(panel.get(), &EpochSelector::valueChanged);
  framePopup->setValue("FK4");
  EXPECT_EQ(epochPopup->Value(), "B1950.0");
  framePopup->setValue("FK5");
  EXPECT_EQ(epochPopup->Value(), "Other");
  EXPECT_EQ(panel->epoch()->isoDate(), "1987-04-12");
  EXPECT_TRUE(panel->findChild<EpochDatePicker*>("epochDate")->isVisibleTo(panel.get()));
  framePopup->setValue("Ecliptic");
  EXPECT_EQ(panel->epoch()->isoDate(), "1987-04-12");
  epochPopup->setValue("J2050.0");
  framePopup->setValue("ICRS");
  framePopup->setValue("FK5");
  EXPECT_EQ(panel->epoch()->isoDate(), "1987-04-12");
  framePopup->setValue("Ecliptic");
  EXPECT_EQ(epochPopup->Value(), "J2050.0");
  EXPECT_EQ(values.count(), 1);  // only the choice of J2050.0
}

// With exact epochs the epoch box takes B and J epochs, Julian dates and
// dates; a text that is none of them is marked and changes nothing.
TEST_F(EpochSelectorFrameTest, ExactEpochsTakeTypedEpochs) {
  EXPECT_FALSE(epochPopup->isEditable());
  panel->setEpochReckoning(EpochReckoning::ExactEpochs);
  ASSERT_TRUE(epochBox());
  QSignalSpy values(panel.get(), &EpochSelector::valueChanged);
  const struct {
    const char* typed;
    double julianDate;
    const char* heading;
    const char* row;
  } cases[] = {
      {"j2016.0", 2457389.0, "J2016.0", "Other"},          {"B1975.5", 2442596.09953, "B1975.5", "Other"},
      {"JD2460000.5", 2460000.5, "JD 2460000.5", "Other"}, {"2026-12-14", 2461388.5, "2026-12-14", "Other"},
      {"b1950.0", 2433282.42346, "B1950.0", "B1950.0"},
  };
  int raised = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    type(epochBox(), c.typed);
    EXPECT_EQ(values.count(), ++raised);
    EXPECT_NEAR(panel->epochJulian(), c.julianDate, 1e-5);
    EXPECT_EQ(panel->epochHeading(), c.heading);
    EXPECT_EQ(QJsonDocument::fromJson(panel->serialised().toUtf8())["epochPopup"].toInt(),
              epochPopup->findText(c.row));
  }
  type(epochBox(), "J20x6");
  EXPECT_EQ(values.count(), raised);
  EXPECT_EQ(panel->epochHeading(), "B1950.0");
  EXPECT_TRUE(epochBox()->toolTip().startsWith("Not an epoch"));
}

// A typed epoch is kept with the panel's text, and read back only where it
// can be typed: without exact epochs "Other" and its date stand in for it.
TEST_F(EpochSelectorFrameTest, ATypedEpochComesBack) {
  panel->setEpochReckoning(EpochReckoning::ExactEpochs);
  type(epochBox(), "J2016.0");
  const QString text = panel->serialised();
  EXPECT_EQ(text, R"({"epochDate":"2016-01-01","epochPopup":5,"epochText":"J2016.0"})");
  panel->setSerialised(R"({"epochPopup":1,"epochDate":"2010-03-05"})");
  panel->setSerialised(text);
  EXPECT_EQ(panel->epochJulian(), 2457389.0);
  EXPECT_EQ(epochBox()->text(), "J2016.0");
  panel->setEpochReckoning(EpochReckoning::CalendarDates);
  EXPECT_FALSE(epochPopup->isEditable());
  EXPECT_EQ(epochPopup->Value(), "Other");
  EXPECT_EQ(panel->epochJulian(), 2457388.5);
  EXPECT_EQ(panel->serialised(), R"({"epochDate":"2016-01-01","epochPopup":5})");
}

// "JNow" with exact epochs is the instant the owner fixed, shown in the
// tooltips; without them, today's date.
TEST_F(EpochSelectorFrameTest, JNowIsTheInstantFixedForTheConversion) {
  epochPopup->setValue("JNow");
  EXPECT_EQ(panel->epochJulian(), 2460785.5);
  panel->setEpochReckoning(EpochReckoning::ExactEpochs);
  EXPECT_DOUBLE_EQ(panel->epochJulian(), 2460785.5 + 12.5 / 24);  // the UTC clock when chosen
  panel->fixNow(2460786.25);
  EXPECT_EQ(panel->epochJulian(), 2460786.25);
  EXPECT_EQ(panel->epochHeading(), "2025-04-20 18:00 UTC");
  EXPECT_EQ(epochPopup->toolTip(), "2025-04-20 18:00 UTC, JD 2460786.25");
  EXPECT_EQ(panelToolTip(), "FK5, equinox JD 2460786.25");
}

// FK4's epoch of observation has its field with exact epochs, is kept with
// the panel's text when it is not B1950.0, and goes into the conversion.
TEST_F(EpochSelectorFrameTest, Fk4EpochOfObservationHasItsField) {
  auto* observed = panel->findChild<QLineEdit*>("observedField");
  ASSERT_TRUE(observed);
  panel->setEpochReckoning(EpochReckoning::ExactEpochs);
  EXPECT_FALSE(observed->isVisibleTo(panel.get()));
  panel->setFrame(ReferenceFrame::FK4);
  EXPECT_TRUE(observed->isVisibleTo(panel.get()));
  EXPECT_EQ(observed->text(), "B1950.0");
  QSignalSpy values(panel.get(), &EpochSelector::valueChanged);
  type(observed, "b1975.5");
  EXPECT_EQ(values.count(), 1);
  EXPECT_NEAR(panel->framedEpoch().observedBesselianYear, 1975.5, 1e-9);
  EXPECT_EQ(panelToolTip(), "FK4, equinox B1950.0 (JD 2433282.42346), observed B1975.5");
  const QString text = panel->serialised();
  EXPECT_TRUE(text.contains(R"("observed":"B1975.5")")) << ToStdString(text);
  type(observed, "soon");
  EXPECT_EQ(values.count(), 1);
  panel->setSerialised(R"({"epochPopup":1,"epochDate":"2010-03-05"})");
  EXPECT_EQ(panel->framedEpoch().observedBesselianYear, 1950.0);
  panel->setSerialised(text);
  EXPECT_NEAR(panel->framedEpoch().observedBesselianYear, 1975.5, 1e-9);
  EXPECT_EQ(observed->text(), "B1975.5");
}

}  // namespace
}  // namespace orvanta
