/*
 * Installs translators for the first usable UI language. InstallTranslations walks the languages
 * in order and loads the program's own file from the folders TranslationFolders gives. Only once
 * that succeeds does it load Qt's own file from Qt's translations path.
 */
#include "gui/shell/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orvanta {
namespace {

// A translator that loads stays with the application for its lifetime.
bool Install(QCoreApplication& app, const QString& name, const QStringList& folders) {
  auto* translator = new QTranslator(&app);
  for (const QString& folder : folders) {
    // The first folder holding the file wins; a translator that loads from no folder is deleted
    // and false is returned.
    if (translator->load(name, folder)) return app.installTranslator(translator);
  }
  delete translator;
  return false;
}

}  // namespace

QStringList TranslationFolders(const QString& programFolder) {
  const QDir folder(programFolder);
  // build/src/app/orvanta finds build/translations; bin/orvanta finds
  // share/orvanta/translations, wherever the tree was installed.
  return {QDir::cleanPath(folder.filePath(QStringLiteral("../../translations"))),
          QDir::cleanPath(folder.filePath(QStringLiteral("../share/orvanta/translations")))};
}

void InstallTranslations(QCoreApplication& app, const QStringList& uiLanguages) {
  const QStringList folders = TranslationFolders(QCoreApplication::applicationDirPath());
  const QStringList qtFolders{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
  for (const QString& language : uiLanguages) {
    const QString name = QLocale(language).name();
    if (name == QLatin1String("C")) continue;
    // English stops the search because the texts are already English; QLocale names English
    // locales en_ followed by a territory.
    if (name.startsWith(QLatin1String("en_"))) return;
    if (!Install(app, QStringLiteral("orvanta_") + name, folders)) continue;
    // A failure to load Qt's file does not matter here: the language is settled once the program's
    // own file has loaded.
    Install(app, QStringLiteral("qtbase_") + name, qtFolders);
    return;
  }
}

}  // namespace orvanta
