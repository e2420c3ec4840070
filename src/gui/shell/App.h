#pragma once

#include <QApplication>
#include <memory>
#include <string>

#include "core/workspace/SavedWorkspace.h"

namespace orvanta {

// The application: it owns the saved workspace from its open step to its
// close step, so the settings are loaded before any window restores itself
// and written once, after every window has stored its state.
class App : public QApplication {
  Q_OBJECT
public:
  App(int& argc, char** argv);

  // Takes the saved workspace, opened as SavedWorkspace::Open() opens it.
  void Open(std::unique_ptr<SavedWorkspace> saved);
  void Close();

  // The locale's decimal separator, as read when the application opened.
  const std::string& decimalSeparator() const { return separator; }

  std::unique_ptr<SavedWorkspace> workspace;

private:
  std::string separator = ".";
};

}  // namespace orvanta
