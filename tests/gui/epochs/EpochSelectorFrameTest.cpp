#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <memory>

#include "core/Platform.h"
#include "gui/QtText.h"
#include "gui/epochs/EpochSelector.h"
#include "gui/shell/Popup.h"

namespace orvanta {
namespace {

class EpochSelectorFrameTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::setClock([] { return CalendarDateTime{2025, 4, 20, 14, 30, 0}; });
    platform::setDecimalSeparator(".");
    panel = std::make_unique<EpochSelector>();
    epochPopup = panel->findChild<Popup*>("epochPopup");
    framePopup = panel->findChild<Popup*>("framePopup");
    ASSERT_TRUE(epochPopup && framePopup);
    panel->open();
    panel->setSerialised(R"({"epochPopup":5,"epochDate":"1987-04-12"})");
  }
  void TearDown() override {
    panel.reset();
    platform::setClock(nullptr);
  }
  QString panelToolTip() const { return panel->findChild<QGroupBox*>("gbox")->toolTip(); }

  std::unique_ptr<EpochSelector> panel;
  Popup* epochPopup = nullptr;
  Popup* framePopup = nullptr;
};

TEST_F(EpochSelectorFrameTest, FrameRowsAndDefault) {
  const QStringList rows{"FK5", "FK4", "ICRS"};
  ASSERT_EQ(framePopup->count(), rows.size());
  for (int row = 0; row < rows.size(); ++row) EXPECT_EQ(framePopup->itemText(row), rows[row]);
  EXPECT_EQ(panel->frame(), ReferenceFrame::FK5);
  EXPECT_EQ(panel->findChild<QLabel*>("frameLabel")->text(), "Frame:");
  EXPECT_TRUE(epochPopup->isEnabled());
}

TEST_F(EpochSelectorFrameTest, ChoosingAFrameRaisesFrameChangedOnly) {
  QSignalSpy frames(panel.get(), &EpochSelector::FrameChanged);
  QSignalSpy values(panel.get(), &EpochSelector::ValueChanged);
  const struct {
    const char* row;
    ReferenceFrame frame;
    bool epochEnabled;
    const char* epochRow;
  } cases[] = {
      {"FK4", ReferenceFrame::FK4, false, "B1950.0"},  // FK4's equinox is B1950.0
      {"ICRS", ReferenceFrame::ICRS, false, "B1950.0"},
      {"FK5", ReferenceFrame::FK5, true, "B1950.0"},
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
  QSignalSpy frames(panel.get(), &EpochSelector::FrameChanged);
  QSignalSpy values(panel.get(), &EpochSelector::ValueChanged);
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

}  // namespace
}  // namespace orvanta
