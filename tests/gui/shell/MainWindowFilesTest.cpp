#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "gui/shell/MainWindowFixture.h"
#include "support/PackTools.h"

namespace orvanta {
namespace {

// The list-file dialogs, the folder they remember, and files dropped on the
// window.
class ListFileDialogTest : public MainWindowTest {
protected:
  // Sends a drag of mime over the window and drops it; false when the window
  // would not take it.
  bool drop(QMimeData& mime) {
    const QPoint at = window->list->mapTo(window.get(), window->list->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &dropped);
    return dropped.isAccepted();
  }
};

TEST_F(ListFileDialogTest, TheDialogsAreTitledAndFilteredForTheChosenLayout) {
  start();
  // Layouts without blanks, so that every list layout can be used.
  window->inFormat->setFormat(RADecFormat("HH:MM\t+DD:MM\tN\t1\t1"));
  window->outFormat->setFormat(RADecFormat("HH:MM:SS\t+DD:MM:SS\tN\t0\t0"));
  window->convertPair("10:06", "+20:12");
  struct Case {
    const char* layout;
    const char* firstFilter;
    const char* defaultName;
  };
  const Case cases[] = {
      {"Tab-separated", "Tab-separated files (*.tsv *.tab)", "list.tsv"},
      {"Comma-separated", "Comma-separated files (*.csv)", "list.csv"},
      {"Space-separated", "Text files (*.txt)", "list.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    dialogs->requests.clear();
    window->importLayout->setValue(c.layout);
    window->exportLayout->setValue(c.layout);
    window->importButton->click();
    window->exportButton->click();
    ASSERT_EQ(dialogs->requests.size(), 2);
    const FileRequest& open = dialogs->requests[0];
    const FileRequest& save = dialogs->requests[1];
    EXPECT_EQ(open.title, "Import list");
    EXPECT_EQ(save.title, "Export list");
    for (const FileRequest& request : {open, save}) {
      const QStringList filters = request.filter.split(";;");
      EXPECT_EQ(filters.first(), c.firstFilter);
      EXPECT_EQ(filters.last(), "All files (*)");
      EXPECT_TRUE(filters.contains("Text files (*.txt)"));
    }
    EXPECT_EQ(save.defaultName, c.defaultName);
  }
}

// The folder of the last list file read or written is where the next dialog
// opens, also after a restart; it is kept under a key of its own.
TEST_F(ListFileDialogTest, TheLastFolderIsRememberedAcrossRuns) {
  start();
  EXPECT_EQ(dialogs->requests.size(), 0);
  window->importButton->click();
  EXPECT_EQ(dialogs->requests.last().folder, "");  // the dialog's own default
  std::filesystem::create_directories(folder / "lists");
  const auto file = folder / "lists" / "in.txt";
  testing::WriteFile(file, "12 30\t+45 00\n");
  dialogs->openAnswer = ToQString(file.string());
  window->importButton->click();
  window->exportButton->click();
  EXPECT_EQ(dialogs->requests.last().folder, ToQString((folder / "lists").string()));
  quit();
  EXPECT_NE(testing::ReadFile(settingsFile()).find("<key>LastFolder</key>"), std::string::npos);
  start();
  window->exportButton->click();
  EXPECT_EQ(dialogs->requests.last().folder, ToQString((folder / "lists").string()));
}

TEST_F(ListFileDialogTest, ARunThatChoosesNoFileWritesNoFolderKey) {
  start();
  window->convertPair("10 06", "+20 12");
  window->importButton->click();  // cancelled
  quit();
  EXPECT_EQ(testing::ReadFile(settingsFile()).find("LastFolder"), std::string::npos);
}

TEST_F(ListFileDialogTest, ADroppedFileIsImportedAsImportDoesIt) {
  start();
  window->importLayout->setValue("Comma-separated");
  const auto file = folder / "dropped.csv";
  testing::WriteFile(file, "12 30,+45 00\n01 02,-03 04\n");
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(ToQString(file.string()))});
  EXPECT_TRUE(drop(mime));
  ASSERT_TRUE(QTest::qWaitFor([this] { return window->model->rowCount() == 2; }));
  EXPECT_EQ(cell(1, 0), "01 02.0");
  EXPECT_EQ(outcome(), "Imported 2 rows from dropped.csv");
  window->list->setFocus();
  window->undoItem->trigger();
  EXPECT_EQ(window->model->rowCount(), 0);
}

// A packed list imports as its text would, known by its content; one cut
// short is refused whole and the list stays as it was.
TEST_F(ListFileDialogTest, PackedFilesImportUnpacked) {
  start();
  const std::string text = "12 30\t+45 00\n01 02\t-03 04\n";
  const auto packed = folder / "stars.txt.xz";
  testing::WriteFile(packed, testing::Pack(testing::kPackTools[1], text));
  dialogs->openAnswer = ToQString(packed.string());
  window->importButton->click();
  ASSERT_TRUE(QTest::qWaitFor([this] { return window->model->rowCount() == 2; }));
  EXPECT_EQ(cell(1, 0), "01 02.0");
  EXPECT_EQ(outcome(), "Imported 2 rows from stars.txt.xz");

  const auto cut = folder / "cut.gz";
  const std::string gzip = testing::Pack(testing::kPackTools[0], text);
  testing::WriteFile(cut, gzip.substr(0, gzip.size() - 6));
  dialogs->openAnswer = ToQString(cut.string());
  window->importButton->click();
  EXPECT_EQ(window->model->rowCount(), 2);
  ASSERT_FALSE(dialogs->messages.isEmpty());
  EXPECT_TRUE(dialogs->messages.back().endsWith("the gzip data ends early: the file is cut short"))
      << ToStdString(dialogs->messages.back());
}

TEST_F(ListFileDialogTest, OnlyLocalFilesAreTaken) {
  start();
  QMimeData text;
  text.setText("12 30\t+45 00");
  EXPECT_FALSE(drop(text));
  QMimeData remote;
  remote.setUrls({QUrl("https://example.org/list.txt")});
  EXPECT_FALSE(drop(remote));
}

TEST_F(ListFileDialogTest, LinesThatCouldNotBeReadAreCountedInTheStatusBarWithTheirDetails) {
  start();
  const auto file = folder / "in.txt";
  testing::WriteFile(file, "12 30\t+45 00\n25 00\t+45 00\nnothing\n");
  dialogs->openAnswer = ToQString(file.string());
  window->importButton->click();
  EXPECT_TRUE(outcome().startsWith("Imported 1 row from in.txt; 2 lines could not be read"));
  EXPECT_TRUE(outcome().contains("Details"));
  dialogs->messages.clear();
  dialogs->reportDetails.clear();
  emit window->outcomeLabel->linkActivated("details");
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_EQ(dialogs->messages[0], "Imported 1 row from in.txt; 2 lines could not be read");
  EXPECT_TRUE(
      dialogs->reportDetails.contains("Line 2: RA: Hours must be non-negative and less than 24\n"
                                      "    25 00\t+45 00\n"));
}

// The report's Save opens where the list came from, and a file saved
// elsewhere makes that folder the last one.
TEST_F(ListFileDialogTest, TheReportIsSavedInTheLastFolder) {
  start();
  std::filesystem::create_directories(folder / "lists");
  const auto file = folder / "lists" / "in.txt";
  testing::WriteFile(file, "12 30\t+45 00\n25 00\t+45 00\n");
  dialogs->openAnswer = ToQString(file.string());
  dialogs->reportSaveAnswer = ToQString((folder / "reports" / "problems.txt").string());
  window->importButton->click();
  EXPECT_EQ(dialogs->reportFolder, ToQString((folder / "lists").string()));
  window->exportButton->click();
  EXPECT_EQ(dialogs->requests.last().folder, ToQString((folder / "reports").string()));
}

TEST_F(ListFileDialogTest, AnExportSaysWhereTheRowsWent) {
  start();
  window->convertPair("10 06", "+20 12");
  window->convertPair("05 35", "-05 23");
  dialogs->saveAnswer = ToQString((folder / "out.tsv").string());
  window->exportButton->click();
  EXPECT_EQ(outcome(), "Exported 2 rows to out.tsv");
}

}  // namespace
}  // namespace orvanta
