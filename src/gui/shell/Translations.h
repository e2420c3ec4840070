#pragma once

#include <QStringList>

class QCoreApplication;

namespace orvanta {

// Loads the window's texts (orvanta_LANG.qm) and Qt's own (qtbase_LANG.qm)
// for the first of `uiLanguages` that has them, stopping at English, the
// language the texts are written in: LANGUAGE=en:de stays English. The
// program's files are looked for beside the build's program and in the
// installed share/orvanta/translations next to its bin folder.
void InstallTranslations(QCoreApplication& app, const QStringList& uiLanguages);

// The folders orvanta_LANG.qm is looked for in, first found wins.
QStringList TranslationFolders(const QString& programFolder);

}  // namespace orvanta
