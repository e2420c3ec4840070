#pragma once

#include <QApplication>
#include <memory>
#include <string>

#include "core/settings/Preferences.h"

namespace orvanta {

// The application: it owns the preferences store from its open step to its
// close step, so the store is loaded before any window restores itself and
// written once, after every window has stored its state.
class App : public QApplication {
  Q_OBJECT
public:
  App(int& argc, char** argv);

  // Takes the settings, opened as OpenWorkspaceSettings() opens them.
  void Open(std::unique_ptr<Preferences> settings);
  void Close();

  // The locale's decimal separator, as read when the application opened.
  const std::string& decimalSeparator() const { return separator; }

  std::unique_ptr<Preferences> prefs;

private:
  std::string separator = ".";
};

}  // namespace orvanta
