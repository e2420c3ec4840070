/*
 * The application object: it names the program and its organisation for Qt, installs translations
 * for the system's UI languages, and holds the saved workspace from Open to Close.
 */
#include "gui/shell/App.h"

#include <QLocale>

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

void App::Open(std::unique_ptr<SavedWorkspace> saved) {
  // Read at Open, from the default locale.
  separator = ToStdString(QLocale().decimalPoint());
  workspace = std::move(saved);
  workspace->settings().MakeFolder();
}

void App::Close() {
  // Close without an Open, or a second Close, does nothing.
  if (!workspace) return;
  workspace->settings().Close();
  workspace.reset();
}

}  // namespace orvanta
