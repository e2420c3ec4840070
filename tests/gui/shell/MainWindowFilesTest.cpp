#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <chrono>
#include <thread>

#include "gui/DisplayText.h"
#include "gui/shell/MainWindowFixture.h"
#include "gui/workspace/ListEdits.h"
#include "support/AllocationLimit.h"
#include "support/PackTools.h"
#include "support/WindowParts.h"

namespace orvanta {
namespace {

// The list-file dialogs, the folder they remember, and files dropped on the
// window.
class ListFileDialogTest : public MainWindowTest {
protected:
  // Sends a drag of mime over the window and drops it; false when the window
  // would not take it.
  bool drop(QMimeData& mime) {
    const QPoint at =
        testing::Parts(window).list->mapTo(window.get(), testing::Parts(window).list->rect().center());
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
  testing::Parts(window).inFormat->setFormat(RADecFormat("HH:MM\t+DD:MM\tN\t1\t1"));
  testing::Parts(window).outFormat->setFormat(RADecFormat("HH:MM:SS\t+DD:MM:SS\tN\t0\t0"));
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
    testing::Parts(window).importLayout->setValue(c.layout);
    testing::Parts(window).exportLayout->setValue(c.layout);
    testing::Parts(window).importButton->click();
    testing::Parts(window).exportButton->click();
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
  testing::Parts(window).importButton->click();
  EXPECT_EQ(dialogs->requests.last().folder, "");  // the dialog's own default
  std::filesystem::create_directories(folder / "lists");
  const auto file = folder / "lists" / "in.txt";
  testing::WriteFile(file, "12 30\t+45 00\n");
  dialogs->openAnswer = ToQString(file.string());
  testing::Parts(window).importButton->click();
  testing::Parts(window).exportButton->click();
  EXPECT_EQ(dialogs->requests.last().folder, ToQString((folder / "lists").string()));
  quit();
  EXPECT_NE(testing::ReadFile(settingsFile()).find("<key>LastFolder</key>"), std::string::npos);
  start();
  testing::Parts(window).exportButton->click();
  EXPECT_EQ(dialogs->requests.last().folder, ToQString((folder / "lists").string()));
}

TEST_F(ListFileDialogTest, ARunThatChoosesNoFileWritesNoFolderKey) {
  start();
  window->convertPair("10 06", "+20 12");
  testing::Parts(window).importButton->click();  // cancelled
  quit();
  EXPECT_EQ(testing::ReadFile(settingsFile()).find("LastFolder"), std::string::npos);
}

TEST_F(ListFileDialogTest, ADroppedFileIsImportedAsImportDoesIt) {
  start();
  testing::Parts(window).importLayout->setValue("Comma-separated");
  const auto file = folder / "dropped.csv";
  testing::WriteFile(file, "12 30,+45 00\n01 02,-03 04\n");
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(ToQString(file.string()))});
  EXPECT_TRUE(drop(mime));
  ASSERT_TRUE(QTest::qWaitFor([this] { return testing::Parts(window).model->rowCount() == 2; }));
  EXPECT_EQ(cell(1, 0), "01 02.0");
  EXPECT_EQ(outcome(), "Imported 2 rows from dropped.csv");
  testing::Parts(window).list->setFocus();
  testing::Parts(window).undoItem->trigger();
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 0);
}

// A packed list imports as its text would, known by its content; one cut
// short is refused whole and the list stays as it was.
TEST_F(ListFileDialogTest, PackedFilesImportUnpacked) {
  start();
  const std::string text = "12 30\t+45 00\n01 02\t-03 04\n";
  const auto packed = folder / "stars.txt.xz";
  testing::WriteFile(packed, testing::Pack(testing::kPackTools[1], text));
  dialogs->openAnswer = ToQString(packed.string());
  testing::Parts(window).importButton->click();
  ASSERT_TRUE(QTest::qWaitFor([this] { return testing::Parts(window).model->rowCount() == 2; }));
  EXPECT_EQ(cell(1, 0), "01 02.0");
  EXPECT_EQ(outcome(), "Imported 2 rows from stars.txt.xz");

  const auto cut = folder / "cut.gz";
  const std::string gzip = testing::Pack(testing::kPackTools[0], text);
  testing::WriteFile(cut, gzip.substr(0, gzip.size() - 6));
  dialogs->openAnswer = ToQString(cut.string());
  testing::Parts(window).importButton->click();
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 2);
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
  testing::Parts(window).importButton->click();
  EXPECT_TRUE(outcome().startsWith("Imported 1 row from in.txt; 2 lines could not be read"));
  EXPECT_TRUE(outcome().contains("Details"));
  dialogs->messages.clear();
  dialogs->reportDetails.clear();
  emit testing::Parts(window).outcomeLabel->linkActivated("details");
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
  testing::Parts(window).importButton->click();
  EXPECT_EQ(dialogs->reportFolder, ToQString((folder / "lists").string()));
  testing::Parts(window).exportButton->click();
  EXPECT_EQ(dialogs->requests.last().folder, ToQString((folder / "reports").string()));
}

TEST_F(ListFileDialogTest, AnExportSaysWhereTheRowsWent) {
  start();
  window->convertPair("10 06", "+20 12");
  window->convertPair("05 35", "-05 23");
  dialogs->saveAnswer = ToQString((folder / "out.tsv").string());
  testing::Parts(window).exportButton->click();
  EXPECT_EQ(outcome(), "Exported 2 rows to out.tsv");
}

// Kills the test program rather than let a read that never ends hang the suite.
class Watchdog {
public:
  Watchdog() { ::alarm(30); }
  ~Watchdog() { ::alarm(0); }
};

// Opens a FIFO for writing for a few seconds, as a program that writes a
// list into it would, and writes a row: a window that waited for it would
// import that row. Gives up when no one reads.
class FifoWriter {
public:
  explicit FifoWriter(std::filesystem::path fifo)
      : writer([fifo, this] {
          // The program may open the FIFO only to look at it and close it
          // again: the write then meets no reader and must fail with EPIPE
          // rather than kill the whole test with SIGPIPE.
          sigset_t pipeSignal;
          sigemptyset(&pipeSignal);
          sigaddset(&pipeSignal, SIGPIPE);
          pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
          const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
          while (!stop && std::chrono::steady_clock::now() < end) {
            const int descriptor = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (descriptor >= 0) {
              std::this_thread::sleep_for(std::chrono::milliseconds(500));
              (void)!::write(descriptor, "12 30\t+45 00\n", 12);
              ::close(descriptor);
              return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }) {}
  ~FifoWriter() {
    stop = true;
    writer.join();
  }

private:
  std::atomic<bool> stop{false};
  std::thread writer;
};

// A file that is no file (a FIFO, a device that never ends, a folder),
// named on the command line, dropped or chosen, is refused at once with its
// reason; it neither blocks the window nor reads for ever.
TEST_F(ListFileDialogTest, OnlyRegularFilesAreImported) {
  const auto fifo = folder / "list.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "a folder");
  std::filesystem::create_symlink(fifo, folder / "link to the FIFO");
  struct Case {
    std::filesystem::path file;
    const char* reason;
  };
  const Case cases[] = {
      {fifo, "it is a pipe (FIFO), not a file"},
      {folder / "link to the FIFO", "it is a pipe (FIFO), not a file"},
      {"/dev/zero", "it is a device, not a file"},
      {folder / "a folder", "it is a folder"},
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    dialogs->messages.clear();
    const FifoWriter writer(fifo);
    const Watchdog watchdog;
    window->importFile(ToQString(c.file.string()));
    EXPECT_EQ(testing::Parts(window).model->rowCount(), 0);
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(dialogs->messages[0],
              QString("Cannot read %1: %2").arg(QuotedFileName(ToQString(c.file.string())), c.reason));
    EXPECT_EQ(dialogs->previewsShown, 0);
  }
  // A regular file still imports.
  testing::WriteFile(folder / "in.txt", "12 30\t+45 00\n");
  window->importFile(ToQString((folder / "in.txt").string()));
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 1);
}

std::string ManyPairs(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += std::to_string(i % 24) + " " + std::to_string(10 + i % 50) + "\t+45 00\n";
  return text;
}

// Memory that runs out during an import (while the file is read, or while
// its rows join a long list) leaves the list as it was and says so.
TEST_F(ListFileDialogTest, AnImportThatRunsOutOfMemoryLeavesTheListAsItWas) {
  start();
  const auto large = folder / "large.txt";
  const auto small = folder / "small.txt";
  testing::WriteFile(large, ManyPairs(100'000));
  testing::WriteFile(small, ManyPairs(1'000));
  struct Case {
    const char* label;
    std::filesystem::path file;
    std::size_t limit;
  };
  const Case cases[] = {
      {"reading the file", large, 256 * 1024},
      {"joining the list", small, 2560 * 1024},
  };
  window->importFile(ToQString(large.string()));
  ASSERT_EQ(testing::Parts(window).model->rowCount(), 100'000);
  // An insertion the list announces to its view must also end, or the view
  // and the list part ways.
  int announced = 0;
  int inserted = 0;
  QObject::connect(testing::Parts(window).model, &QAbstractItemModel::rowsAboutToBeInserted,
                   [&announced] { ++announced; });
  QObject::connect(testing::Parts(window).model, &QAbstractItemModel::rowsInserted,
                   [&inserted] { ++inserted; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    dialogs->messages.clear();
    {
      const testing::AllocationLimit limit(c.limit);
      window->importFile(ToQString(c.file.string()));
      EXPECT_GT(testing::AllocationLimit::refused(), 0u);
    }
    EXPECT_EQ(testing::Parts(window).model->rowCount(), 100'000);
    EXPECT_EQ(announced, inserted);
    EXPECT_EQ(cell(99'999, 0), "15 59.0");
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(dialogs->messages[0], QString("There is not enough memory to import %1; the list is as it was.")
                                        .arg(QuotedFileName(ToQString(c.file.string()))));
  }
  window->importFile(ToQString(small.string()));
  EXPECT_EQ(testing::Parts(window).model->rowCount(), 101'000);
}

// A label holding a TAB or a line break stays one cell when copied (quoted,
// as spreadsheets read it), and is never written where it would split its
// line or its field.
TEST_F(ListFileDialogTest, LabelsWithTabsOrLineBreaksNeverSplitARow) {
  start();
  ResultTable rows;
  for (const char* label : {"Alpha", "tab\there", "line\nbreak", "say \"hi\"\r"}) {
    ResultRow row{"10 06.0", "+20 12.0", "10 06 00.0", "+20 12 00", 10.1, 20.2};
    row.label = label;
    rows.append(row);
  }
  testing::Parts(window).model->appendRows(rows);
  const QStringList lines =
      ListEdits::RowsText(*testing::Parts(window).model, {0, 1, 2, 3}).split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 7);  // the headings, four rows (two of them over two lines), the end
  EXPECT_TRUE(lines[1].startsWith("Alpha\t10 06.0\t"));
  EXPECT_TRUE(lines[2].startsWith("\"tab\there\"\t10 06.0\t"));
  EXPECT_EQ(lines[3], "\"line");
  EXPECT_TRUE(lines[4].startsWith("break\"\t10 06.0\t"));
  EXPECT_TRUE(lines[5].startsWith("\"say \"\"hi\"\"\r\"\t10 06.0\t"));

  const auto file = folder / "out.txt";
  dialogs->saveAnswer = ToQString(file.string());
  for (const char* layout : {"Tab-separated", "Comma-separated", "Space-separated"}) {
    SCOPED_TRACE(layout);
    dialogs->messages.clear();
    testing::Parts(window).exportLayout->setValue(layout);
    testing::Parts(window).exportButton->click();
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(dialogs->messages.size(), 1);
  }
  testing::Parts(window).exportLayout->setValue("Tab-separated");
  dialogs->messages.clear();
  testing::Parts(window).exportButton->click();
  EXPECT_EQ(dialogs->messages[0],
            "The label of row 3 holds a line break, which would split its line in the list "
            "file. Delete that row to export the list.");
  testing::Parts(window).list->selectRow(2);
  window->deleteSelectedRows();
  testing::Parts(window).list->selectRow(2);
  window->deleteSelectedRows();
  dialogs->messages.clear();
  testing::Parts(window).exportButton->click();
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_EQ(dialogs->messages[0],
            "The label of row 2 holds a TAB, which would read back as two fields of a "
            "tab-separated file. Choose the comma-separated format, which keeps it in one.");
  testing::Parts(window).exportLayout->setValue("Comma-separated");
  testing::Parts(window).exportButton->click();
  EXPECT_NE(testing::ReadFile(file).find("\ntab\there,10 06.0,"), std::string::npos)
      << testing::ReadFile(file);
}

// More rows than one step converts: a new epoch reaches every row, those at
// each step's edge included.
TEST_F(ListFileDialogTest, AReconversionReachesEveryRowOfEveryStep) {
  constexpr int kRows = 45'001;  // two whole steps of 20,000 rows and part of a third
  std::string text;
  for (int i = 0; i < kRows; ++i)
    text += QString("%1 %2\t+%3 00\n")
                .arg(i / 3000 % 24, 2, 10, QLatin1Char('0'))
                .arg(i % 60, 2, 10, QLatin1Char('0'))
                .arg(i % 90, 2, 10, QLatin1Char('0'))
                .toStdString();
  testing::WriteFile(folder / "many.txt", text);
  start();
  window->importFile(ToQString((folder / "many.txt").string()));
  ASSERT_EQ(testing::Parts(window).model->rowCount(), kRows);
  testing::Parts(window).toEpoch->setSerialised(R"({"epochPopup":1,"epochDate":"2010-03-05"})");
  ASSERT_EQ(testing::Parts(window).model->rowCount(), kRows);
  // The same epoch on both sides writes each position as it was read.
  testing::Parts(window).outFormat->setFormat(RADecFormat("HH MM\t+DD MM\tN\t1\t1"));
  testing::Parts(window).toEpoch->setSerialised(testing::Parts(window).fromEpoch->serialised());
  for (int row = 0; row < kRows; ++row) {
    SCOPED_TRACE(row);
    const QString ra = QString("%1 %2.0")
                           .arg(row / 3000 % 24, 2, 10, QLatin1Char('0'))
                           .arg(row % 60, 2, 10, QLatin1Char('0'));
    ASSERT_EQ(cell(row, 0), ra);
    ASSERT_EQ(cell(row, 2), ra);
    ASSERT_EQ(cell(row, 3), QString("+%1 00.0").arg(row % 90, 2, 10, QLatin1Char('0')));
  }
}

}  // namespace
}  // namespace orvanta
