/*
 * Checks the main window's geometry: how the list and controls move when the window grows, that
 * the smallest window fits a screen at double scale with every control reachable by scrolling,
 * that a restored height leaves the width alone, and that labels and fields fit their text. The
 * window's content sits in a scroll area, so positions and widths are measured against the
 * scroller's widget rather than the window. The literal sizes such as 853, 222 and 802 are those
 * of the layout at MainWindow::kWidth by kHeight, and each growth test adds the growth to them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>

#include "gui/shell/MainWindowFixture.h"
#include "support/WindowParts.h"

namespace orvanta {
namespace {

// Growing, shrinking and what fits.
class WindowSizeTest : public MainWindowTest {
protected:
  // Every control a user can reach, with a name for the trace.
  std::vector<std::pair<const char*, QWidget*>> controls() {
    // The controls a user can reach, each to be scrolled into view in the smallest window.
    return {{"input epoch", testing::Parts(window).fromEpoch},
            {"output epoch", testing::Parts(window).toEpoch},
            {"input format", testing::Parts(window).inFormat},
            {"output format", testing::Parts(window).outFormat},
            {"import", testing::Parts(window).importButton},
            {"export", testing::Parts(window).exportButton},
            {"list", testing::Parts(window).list},
            {"RA", &ra()},
            {"mask", testing::Parts(window).manualEntry->maskBox},
            {"Clear", testing::Parts(window).clearButton}};
  }
  QWidget* content() { return testing::Parts(window).scroller->widget(); }
  // Pixels between the widget's right edge and the content's; right() is the last pixel column,
  // hence the -1: content 1000 wide with right() at 979 gives a gap of 20.
  int rightGap(const QWidget* widget) { return content()->width() - widget->geometry().right() - 1; }
};

TEST_F(WindowSizeTest, TheListGrowsWithTheWindowAndThePanelsKeepTheirPlaces) {
  start();
  std::vector<QRect> panels;
  for (QWidget* panel : {static_cast<QWidget*>(testing::Parts(window).fromEpoch),
                         static_cast<QWidget*>(testing::Parts(window).inFormat),
                         static_cast<QWidget*>(testing::Parts(window).outFormat)})
    panels.push_back(panel->geometry());
  // The window grows 300 wide and 200 tall; the list takes all of it (853 to 1153, 222 to 422)
  // while the panels keep their geometry.
  const int grownWidth = MainWindow::kWidth + 300;
  window->resize(grownWidth, window->height() + 200);
  EXPECT_EQ(content()->width(), grownWidth);
  EXPECT_EQ(window->contentHeight(), MainWindow::kHeight + 200);
  EXPECT_EQ(testing::Parts(window).list->width(), 853 + 300);
  EXPECT_EQ(rightGap(testing::Parts(window).list), 20);
  EXPECT_EQ(testing::Parts(window).list->height(), 222 + 200);
  EXPECT_EQ(testing::Parts(window).fromEpoch->geometry(), panels[0]);
  EXPECT_EQ(testing::Parts(window).inFormat->geometry(), panels[1]);
  EXPECT_EQ(testing::Parts(window).outFormat->geometry(), panels[2]);
  // Clear stays under the list's right end.
  EXPECT_EQ(testing::Parts(window).clearButton->pos(), QPoint(802 + 300, MainWindow::kHeight + 200 - 72));
  EXPECT_EQ(testing::Parts(window).manualEntry->pos(), QPoint(20, MainWindow::kHeight + 200 - 79));
}

// At QT_SCALE_FACTOR=2 a 1400 x 1000 screen is 700 x 500 of the window's
// pixels: the smallest window fits with its frame, and every control can be
// scrolled into view there.
TEST_F(WindowSizeTest, TheSmallestWindowFitsAScaledScreenAndReachesEveryControl) {
  start();
  const QSize scaledScreen(1400 / 2, 1000 / 2);
  // Room for the window frame and title bar, added to the minimum size before comparing it with
  // the 700 x 500 scaled screen.
  const QSize frameAllowance(16, 48);
  EXPECT_LE(window->minimumWidth() + frameAllowance.width(), scaledScreen.width());
  EXPECT_LE(window->minimumHeight() + frameAllowance.height(), scaledScreen.height());
  window->resize(window->minimumSize());
  // Lets the resize and layout take effect before the size and positions are read.
  QApplication::processEvents();
  EXPECT_EQ(window->size(), window->minimumSize());
  for (const auto& [name, widget] : controls()) {
    SCOPED_TRACE(name);
    testing::Parts(window).scroller->ensureWidgetVisible(widget);
    const QRect viewport = testing::Parts(window).scroller->viewport()->rect();
    // The control's rectangle in viewport coordinates after scrolling to it.
    const QRect shown(widget->mapTo(testing::Parts(window).scroller->viewport(), QPoint(0, 0)),
                      widget->size());
    // a control larger than the view shows as much of itself as fits
    if (widget->width() <= viewport.width() && widget->height() <= viewport.height())
      EXPECT_TRUE(viewport.contains(shown));
    else
      EXPECT_GE((viewport & shown).width(), std::min(viewport.width(), widget->width()) - 1);
  }
}

TEST_F(WindowSizeTest, ARestoredHeightKeepsTheWidthTheWindowHas) {
  start();
  window->resize(1100, window->height());
  // Setting the content height after the width must change the height alone.
  window->setContentHeight(700);
  EXPECT_EQ(window->width(), 1100);
  EXPECT_EQ(window->contentHeight(), 700);
}

// Labels show their whole text in the window's font: no colon cut off.
TEST_F(WindowSizeTest, NoLabelIsNarrowerThanItsText) {
  start();
  for (QLabel* label : window->findChildren<QLabel*>()) {
    // Hidden and empty labels are skipped, and so are those in the status bar.
    if (!label->isVisible() || label->text().isEmpty() || window->statusBar()->isAncestorOf(label)) continue;
    SCOPED_TRACE(ToStdString(label->text()));
    // The '&' of an access key is not drawn, so it is left out of the width needed.
    const int needed = label->fontMetrics().horizontalAdvance(label->text().remove(QLatin1Char('&')));
    EXPECT_GE(label->contentsRect().width(), needed);
  }
}

// The fields show a position typed with eight decimals whole.
TEST_F(WindowSizeTest, TheFieldsHoldEightDecimals) {
  start();
  // The mask is toggled and the eight-decimal format set before settle(), so the masks and fields
  // follow the new format.
  testing::Parts(window).manualEntry->maskBox->click();
  testing::Parts(window).inFormat->setFormat(RADecFormat("HH MM SS\t+DD MM SS\tN\t8\t8"));
  settle();
  const std::vector<std::pair<QLineEdit*, QString>> fields = {{&ra(), "23 59 59.99999999"},
                                                              {&dec(), "-89 59 59.99999999"}};
  for (const auto& [field, text] : fields) {
    SCOPED_TRACE(ToStdString(text));
    field->setText(text);
    field->setCursorPosition(0);
    // A frame option set up as the field's own, with a one-pixel line, so the style reports the
    // area the text is drawn in.
    const QStyleOptionFrame option = [field = field] {
      QStyleOptionFrame frame;
      frame.initFrom(field);
      frame.lineWidth = 1;
      return frame;
    }();
    const QRect textRect = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    EXPECT_GE(textRect.width() - 4,
              field->fontMetrics().horizontalAdvance(text));  // 4: the field's own margins
  }
}

}  // namespace
}  // namespace orvanta
