#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <memory>

namespace orvanta {

// Turns SIGTERM, SIGHUP and SIGINT (a logout, `kill`, Ctrl-C) into the
// Qt signal received(), delivered by the event loop, so that the window can
// close as its close box does: store its state, then quit. The handler only
// writes the signal's number to a socket pair that a QSocketNotifier
// watches. One at a time; the previous handlers come back when it goes.
class QuitSignals : public QObject {
  Q_OBJECT
public:
  explicit QuitSignals(QObject* parent = nullptr);
  ~QuitSignals() override;

signals:
  void received(int signalNumber);

private:
  void readSignal();

  std::array<int, 2> sockets{-1, -1};
  std::unique_ptr<QSocketNotifier> notifier;
  std::array<struct sigaction, 3> previousActions{};
};

}  // namespace orvanta
