// Each translation keeps what the program fills in or acts on: the %1
// placeholders, one accelerator where the English text has one, and keys
// that are unique in each menu with the translation in use.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <memory>
#include <pugixml.hpp>

#include "core/Platform.h"
#include "core/settings/Preferences.h"
#include "core/workspace/SavedWorkspace.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/Translations.h"
#include "support/TempFolder.h"

namespace orvanta {
namespace {

// Each code here runs through both parameterised tests. The first reads orvanta_<code>.ts from the
// source tree; the second loads the compiled file from the build tree.
const char* const kLanguages[] = {"de", "fr", "es"};

// The matches are sorted so a translation may put its placeholders in another order. Repeats are
// kept, so "%1 %1" and "%1" still differ; for example, "%2 of %1" gives "%1", "%2".
QStringList Placeholders(const QString& text) {
  QStringList found;
  for (const auto& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
    found << match.captured();
  found.sort();
  return found;
}

// The accelerator letters of a text: "&&" is a plain ampersand.
QString Accelerators(const QString& text) {
  QString keys;
  // The loop stops one short of the end, so a trailing lone & adds nothing. The character after
  // every & is skipped, so in "Save && &Quit" only 'q' is taken. Letters are lowered, so "&S" and
  // "&s" count as one key.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) keys += text[i + 1].toLower();
    ++i;
  }
  return keys;
}

class TranslationsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationsTest, EveryMessageIsTranslatedWithItsPlaceholdersAndOneAccelerator) {
  const std::string path = std::string(ORVANTA_SOURCE_DIR "/translations/orvanta_") + GetParam() + ".ts";
  pugi::xml_document ts;
  // parse_ws_pcdata keeps text nodes made only of blanks, so a translation of blanks is read as
  // such and fails the trimmed check.
  ASSERT_TRUE(ts.load_file(path.c_str(), pugi::parse_default | pugi::parse_ws_pcdata)) << path;
  int messages = 0;
  for (const auto& found : ts.select_nodes("/TS/context/message")) {
    const pugi::xml_node message = found.node();
    const QString source = QString::fromUtf8(message.child_value("source"));
    const pugi::xml_node translation = message.child("translation");
    const QString text = QString::fromUtf8(translation.child_value());
    SCOPED_TRACE(source.toStdString());
    ++messages;
    // Qt Linguist marks unfinished or obsolete messages with a type attribute, so only finished
    // messages pass.
    EXPECT_TRUE(translation.attribute("type").empty()) << translation.attribute("type").value();
    EXPECT_FALSE(text.trimmed().isEmpty());
    EXPECT_EQ(Placeholders(text), Placeholders(source));
    // Only the count is compared, so a translation may use a different letter.
    EXPECT_EQ(Accelerators(text).size(), Accelerators(source).size()) << text.toStdString();
  }
  // This stops a wrong path or query that matches nothing from passing with no checks made.
  EXPECT_GT(messages, 100);
}

// The menu bar's keys, and each menu's, differ from each other.
TEST_P(TranslationsTest, AcceleratorsAreUniqueInEachMenu) {
  // A temporary data folder keeps the window's settings away from real ones; it is cleared at the
  // end.
  testing::TempFolder folder;
  platform::setApplicationDataFolder(folder.path());
  QTranslator translator;
  ASSERT_TRUE(translator.load(QStringLiteral("orvanta_") + QLatin1String(GetParam()),
                              QStringLiteral(ORVANTA_BINARY_DIR "/translations")));
  // The translator is installed before the window is built so the menus take their translated
  // texts.
  QCoreApplication::installTranslator(&translator);
  {
    // The window lives in this block so it is destroyed before the translator is removed.
    SavedWorkspace workspace(std::make_unique<Preferences>("Orvanta", "Preferences.xml"));
    MainWindow window(workspace, ".");
    std::vector<QMenu*> menus;
    QString barKeys;
    for (QAction* item : window.menuBar()->actions()) {
      barKeys += Accelerators(item->text());
      menus.push_back(item->menu());
    }
    EXPECT_EQ(QSet<QChar>(barKeys.begin(), barKeys.end()).size(), barKeys.size()) << barKeys.toStdString();
    for (QMenu* menu : menus) {
      QString keys;
      for (QAction* item : menu->actions()) keys += Accelerators(item->text());
      EXPECT_EQ(QSet<QChar>(keys.begin(), keys.end()).size(), keys.size())
          << menu->title().toStdString() << ": " << keys.toStdString();
    }
    // The menu bar must have four menus and a first text other than "&File", so the checks above
    // ran on translated texts.
    EXPECT_EQ(window.menuBar()->actions().size(), 4);
    EXPECT_NE(window.menuBar()->actions().first()->text(), "&File");
  }
  QCoreApplication::removeTranslator(&translator);
  platform::setApplicationDataFolder({});
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationsTest, ::testing::ValuesIn(kLanguages));

// The build's program finds the build's translations, an installed one
// those of its share folder.
TEST(TranslationFoldersTest, BuildTreeAndInstalledTree) {
  // From "/work/build/src/app", the first folder is two levels up plus "translations", and the
  // second is one level up plus "share/orvanta/translations".
  EXPECT_EQ(TranslationFolders(QStringLiteral("/work/build/src/app")),
            (QStringList{QStringLiteral("/work/build/translations"),
                         QStringLiteral("/work/build/src/share/orvanta/translations")}));
  EXPECT_EQ(TranslationFolders(QStringLiteral("/usr/bin")).last(),
            QStringLiteral("/usr/share/orvanta/translations"));
}

}  // namespace
}  // namespace orvanta
