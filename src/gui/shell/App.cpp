#include "gui/shell/App.h"

#include <QLocale>

#include "core/workspace/WorkspaceSettings.h"
#include "gui/QtText.h"
#include "gui/shell/Translations.h"
#include "Version.h"

namespace orvanta {

App::App(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Orvanta"));
  setApplicationVersion(ToQString(kVersion));
  setOrganizationName(QStringLiteral("Orvanta"));
  setDesktopFileName(QStringLiteral("orvanta"));
  InstallTranslations(*this, QLocale::system().uiLanguages());
}

void App::Open() {
  separator = ToStdString(QLocale().decimalPoint());
  prefs = OpenWorkspaceSettings();
}

void App::Close() {
  if (!prefs) return;
  prefs->Close();
  prefs.reset();
}

}  // namespace orvanta
