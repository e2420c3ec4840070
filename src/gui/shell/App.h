#pragma once

#include <QApplication>
#include <memory>

#include "core/settings/Preferences.h"

namespace orvanta {

// The application: it owns the preferences store from its open step to its
// close step, so the store is loaded before any window restores itself and
// written once, after every window has stored its state.
class App : public QApplication {
  Q_OBJECT
public:
  App(int& argc, char** argv);

  void Open();
  void Close();

  std::unique_ptr<Preferences> prefs;
};

}  // namespace orvanta
