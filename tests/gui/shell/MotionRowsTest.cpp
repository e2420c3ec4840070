// Rows read with motion columns: moved as orvanta-convert moves them, on
// import and on every change after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/ConvertProcess.h"
#include "gui/QtText.h"
#include "gui/epochs/EpochSelector.h"
#include "gui/formats/FormatSelector.h"
#include "gui/shell/MainWindowFixture.h"
#include "support/WindowParts.h"

namespace orvanta {
namespace {

// Barnard's star, fast and near, and a star without motion.
const std::string kStars =
    "269.452\t4.6934\t-801.551\t10362.394\t546.976\t-110.353\n"
    "10.5\t-20.25\t\t\t\t\n";
// The command-line equivalent of the window's import: the same format for input and output, and
// pm-ra, pm-dec, parallax and radial-velocity columns numbered 3 to 6. importStars names these
// same fields as {2, 3, 4, 5}, and the comparisons below only hold if both pick the same fields.
const std::vector<std::string> kMotionOptions{"--in-format",
                                              "DDD|+DD|N|7|7",
                                              "--out-format",
                                              "DDD|+DD|N|7|7",
                                              "--output-only",
                                              "--pm-ra-column",
                                              "3",
                                              "--pm-dec-column",
                                              "4",
                                              "--parallax-column",
                                              "5",
                                              "--rv-column",
                                              "6"};

class MotionRowsTest : public MainWindowTest {
protected:
  // Primes the fake dialogs before the click, because the import asks them during it. openAnswer
  // picks the file, and previewChoice answers the preview with a tab layout and motion fields 2 to
  // 5 (pmRA, pmDec, parallax, radial velocity).
  void importStars() {
    testing::Parts(window).inFormat->setFormat(RADecFormat("DDD\t+DD\tN\t7\t7"));
    testing::Parts(window).outFormat->setFormat(RADecFormat("DDD\t+DD\tN\t7\t7"));
    ImportChoice choice;
    choice.layout = ListLayout::Tab;
    choice.motion = {2, 3, 4, 5};
    dialogs->previewChoice = choice;
    const auto file = folder / "stars.txt";
    testing::WriteFile(file, kStars);
    dialogs->openAnswer = ToQString(file.string());
    testing::Parts(window).importButton->click();
  }
  // What orvanta-convert writes for the same stars, a row a line.
  static std::vector<std::string> converted(const std::vector<std::string>& epochs) {
    std::vector<std::string> arguments = kMotionOptions;
    arguments.insert(arguments.end(), epochs.begin(), epochs.end());
    const cli::ProcessResult result = cli::RunConvert(arguments, kStars);
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < result.out.size();) {
      const std::size_t end = result.out.find('\n', start);
      lines.push_back(result.out.substr(start, end - start));
      start = end + 1;
    }
    return lines;
  }
  // Joins output cells 2 and 3 with a tab, the way the command line writes one row, so the two can
  // be compared as strings.
  std::string shownOutput(int row) { return ToStdString(cell(row, 2) + "\t" + cell(row, 3)); }
};

TEST_F(MotionRowsTest, RowsMoveAsTheCommandLineMovesThem) {
  start();
  // The target epoch is set before the import, so the rows are moved as they arrive; this
  // serialised setting is paired with the command line's J2050.0.
  testing::Parts(window).toEpoch->setSerialised(R"({"epochPopup":3,"epochDate":"2050-01-01"})");
  importStars();
  // The star with empty motion fields is still imported as a row.
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 2);
  const auto toJ2050 = converted({"--from", "J2000.0", "--to", "J2050.0"});
  ASSERT_EQ(toJ2050.size(), 2u);
  EXPECT_EQ(shownOutput(0), toJ2050[0]);
  EXPECT_EQ(shownOutput(1), toJ2050[1]);
  // The pmDec value comes from the fourth field of the first line, the second of the motion
  // fields.
  EXPECT_EQ(testing::Parts(window).model->table().motion(0).pmDecMasPerYear, 10362.394);
  // Empty motion fields leave a row with no motion at all.
  EXPECT_FALSE(testing::Parts(window).model->table().motion(1).any());
  // The moved row says so; the other has no tooltip.
  const QString tip = testing::Parts(window).model->index(0, 2).data(Qt::ToolTipRole).toString();
  EXPECT_TRUE(tip.startsWith("Star motion applied")) << ToStdString(tip);
  EXPECT_TRUE(tip.contains("10362.394")) << ToStdString(tip);
  EXPECT_FALSE(testing::Parts(window).model->index(1, 2).data(Qt::ToolTipRole).isValid());

  // Another epoch converts the rows again, the star moved the other way.
  testing::Parts(window).toEpoch->setSerialised(R"({"epochPopup":1,"epochDate":"1950-01-01"})");
  const auto toB1950 = converted({"--from", "J2000.0", "--to", "B1950.0"});
  EXPECT_EQ(shownOutput(0), toB1950[0]);
  EXPECT_EQ(shownOutput(1), toB1950[1]);
  EXPECT_NE(toB1950[0], toJ2050[0]);
}

// Options > Show Motions adds the motions as four columns after the others.
TEST_F(MotionRowsTest, ShowMotionsAddsTheirColumns) {
  start();
  importStars();
  ASSERT_EQ(testing::Parts(window).model->columnCount(), 4);
  QAction* item = menuItem("Show &Motions");
  ASSERT_NE(item, nullptr);
  item->trigger();
  ASSERT_EQ(testing::Parts(window).model->columnCount(), 8);
  EXPECT_EQ(heading(5), "pmDec (mas/yr)");
  EXPECT_EQ(testing::Parts(window).model->index(0, 4).data().toString(), "-801.551");
  EXPECT_EQ(testing::Parts(window).model->index(0, 7).data().toString(), "-110.353");
  // The second star has no parallax, so its parallax cell is an empty string.
  EXPECT_EQ(testing::Parts(window).model->index(1, 6).data().toString(), "");
  // The menu item toggles, so triggering it again removes the four columns.
  item->trigger();
  EXPECT_EQ(testing::Parts(window).model->columnCount(), 4);
}

// The preview proposes the motion columns a heading line names, as the
// command line finds them; the import then reads them.
TEST_F(MotionRowsTest, ThePreviewProposesTheMotionColumnsOfTheHeading) {
  // Only the heading names pmra, pmdec, plx and rv mark the motion fields; the proposal counts
  // from zero, so the name field is 0.
  start();
  const auto file = folder / "headed.csv";
  testing::WriteFile(file,
                     "name,ra,dec,pmra,pmdec,plx,rv\nBarnard,17 57 48.5,+04 41 36,-801.551,10362.394,546.976,"
                     "-110.353\n");
  testing::Parts(window).importLayout->setValue("Comma-separated");
  dialogs->openAnswer = ToQString(file.string());
  testing::Parts(window).importButton->click();
  ASSERT_EQ(dialogs->previewsShown, 1);
  EXPECT_EQ(dialogs->previewProposal.motion, (MotionColumns{3, 4, 5, 6}));
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 1);
  EXPECT_EQ(testing::Parts(window).model->table().motion(0).radialVelocityKmPerSecond, -110.353);
}

// The motions are saved with the list and move the rows again at start-up.
TEST_F(MotionRowsTest, MotionsComeBackWithTheSavedList) {
  start();
  testing::Parts(window).toEpoch->setSerialised(R"({"epochPopup":3,"epochDate":"2050-01-01"})");
  importStars();
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 2);
  const std::string moved = shownOutput(0);
  quit();
  // Quitting writes the motions into the settings under Contents.Motions.
  EXPECT_NE(testing::ReadFile(settingsFile()).find("Contents.Motions"), std::string::npos);
  start();
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 2);
  // After a restart the saved motions move the row to the same place as before.
  EXPECT_EQ(shownOutput(0), moved);
  EXPECT_EQ(testing::Parts(window).model->table().motion(0).parallaxMas, 546.976);
  EXPECT_FALSE(testing::Parts(window).model->table().motion(1).any());
  // The restore must not show any message dialog.
  EXPECT_TRUE(dialogs->messages.empty()) << ToStdString(dialogs->messages.join("\n"));
}

}  // namespace
}  // namespace orvanta
