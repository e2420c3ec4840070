// The window's language changes what it shows, never what it stores: a
// workspace saved with the German texts loaded is the file an English
// window saves, and an English window takes it back as it was; an export
// is the same file in either language.
#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <string>

#include "MainWindowFixture.h"
#include "support/TempFolder.h"
#include "support/WindowParts.h"

namespace orvanta {
namespace {

class TranslatedWorkspaceTest : public MainWindowTest {
protected:
  // The translator is removed before the base teardown so a German translator cannot stay
  // installed for later tests; the check skips tests that never loaded one, or that removed and
  // reset it themselves.
  void TearDown() override {
    if (translator) QCoreApplication::removeTranslator(translator.get());
    MainWindowTest::TearDown();
  }

  // The translator is kept in a member because it must outlive its installation. A failed ASSERT
  // here ends only this helper, so the test goes on running after the failure is recorded.
  void loadGerman() {
    translator = std::make_unique<QTranslator>();
    ASSERT_TRUE(
        translator->load(QStringLiteral("orvanta_de"), QStringLiteral(ORVANTA_BINARY_DIR "/translations")));
    ASSERT_TRUE(QCoreApplication::installTranslator(translator.get()));
  }

  // Every choice the workspace keeps set away from its default, a labelled
  // import and a typed row in the list; the settings file as closing wrote it.
  std::string savedWorkspace() {
    // Removing this folder first makes every call write its settings from nothing, so the English
    // and German files can be compared byte for byte.
    std::filesystem::remove_all(folder / "Orvanta");
    start();
    testing::Parts(window).exactEpochsItem->setChecked(true);
    testing::Parts(window).fromEpoch->findChild<Popup*>("framePopup")->setValue("FK4");
    // The keys are written here in one order and checked later in another, so the check compares
    // what the window writes, not this string.
    testing::Parts(window).toEpoch->setSerialised(R"({"epochPopup":1,"epochDate":"1950-01-01"})");
    testing::Parts(window).inFormat->setFormat(RADecFormat("HH MM SS\t+DD MM SS\tN\t2\t1"));
    testing::Parts(window).outFormat->setFormat(RADecFormat("DDD:MM:SS\t+DD:MM:SS\tN\t4\t3"));
    testing::Parts(window).manualEntry->maskBox->setChecked(false);
    // The layouts are chosen by their English texts in both runs; the German run saving the same
    // file shows that they are chosen the same way.
    testing::Parts(window).exportLayout->setValue("Comma-separated");
    testing::Parts(window).importLayout->setValue("Tab-separated");
    const auto file = folder / "stars.txt";
    testing::WriteFile(file, "Vega\t18 36 56.34\t+38 47 01.3\nDeneb\t20 41 25.92\t+45 16 49.2\n");
    // This is set before importList so the import reads stars.txt. Its two lines and the pair
    // added next give the three rows that the test asserts.
    dialogs->openAnswer = ToQString(file.string());
    window->importList();
    window->convertPair("05 35 17.3", "-05 23 28");
    settle();
    shown = listCells();
    const auto exportFile = folder / "export.csv";
    dialogs->saveAnswer = ToQString(exportFile.string());
    window->exportList();
    exported = testing::ReadFile(exportFile);
    // The window is closed before the file is read, because closing is what writes the settings.
    quit();
    return testing::ReadFile(settingsFile());
  }

  // Each row gives the model's column 0 text, then kColumns cells, so three rows give 3 ×
  // (kColumns + 1) entries.
  std::vector<QString> listCells() {
    std::vector<QString> cells;
    for (int row = 0; row < testing::Parts(window).model->rowCount(); ++row) {
      cells.push_back(testing::Parts(window)
                          .model->data(testing::Parts(window).model->index(row, 0), Qt::DisplayRole)
                          .toString());
      for (int column = 0; column < ResultTable::kColumns; ++column) cells.push_back(cell(row, column));
    }
    return cells;
  }

  std::unique_ptr<QTranslator> translator;
  std::vector<QString> shown;
  std::string exported;
};

// The test runs in three steps: English saves, German saves from scratch, then English starts
// again on the file that the German run left.
TEST_F(TranslatedWorkspaceTest, AGermanWindowSavesWhatAnEnglishOneSavesAndLoads) {
  const std::string english = savedWorkspace();
  const std::vector<QString> englishCells = shown;
  const std::string englishExport = exported;
  // The English export must hold this heading; the German export later has to equal it, so
  // headings are not translated.
  ASSERT_NE(englishExport.find("Input RA"), std::string::npos) << englishExport;
  ASSERT_EQ(englishCells.size(), 3u * (ResultTable::kColumns + 1));

  loadGerman();
  // One start and quit with German loaded confirms that the texts switched before the saving run,
  // which starts the window itself.
  start();
  EXPECT_EQ(window->menuBar()->actions().first()->text(), "&Datei") << "the German texts are in use";
  quit();
  const std::string german = savedWorkspace();
  EXPECT_EQ(german, english);
  EXPECT_EQ(shown, englishCells);
  EXPECT_EQ(exported, englishExport) << "the export's headings are the system's own";

  // The pointer is reset after removal so TearDown does not remove the translator a second time.
  QCoreApplication::removeTranslator(translator.get());
  translator.reset();
  start();
  EXPECT_EQ(window->menuBar()->actions().first()->text(), "&File");
  EXPECT_TRUE(testing::Parts(window).exactEpochsItem->isChecked());
  EXPECT_EQ(testing::Parts(window).fromEpoch->frame(), ReferenceFrame::FK4);
  EXPECT_EQ(testing::Parts(window).toEpoch->serialised(),
            QStringLiteral(R"({"epochDate":"1950-01-01","epochPopup":1})"));
  EXPECT_EQ(testing::Parts(window).inFormat->format().AsString(),
            RADecFormat("HH MM SS\t+DD MM SS\tN\t2\t1").AsString());
  EXPECT_EQ(testing::Parts(window).outFormat->format().AsString(),
            RADecFormat("DDD:MM:SS\t+DD:MM:SS\tN\t4\t3").AsString());
  EXPECT_FALSE(testing::Parts(window).manualEntry->maskBox->isChecked());
  EXPECT_EQ(testing::Parts(window).importLayout->Value(), "Tab-separated");
  EXPECT_EQ(testing::Parts(window).exportLayout->Value(), "Comma-separated");
  // The list rebuilt from the German-saved file matches what the English window showed.
  EXPECT_EQ(listCells(), englishCells);
}

}  // namespace
}  // namespace orvanta
