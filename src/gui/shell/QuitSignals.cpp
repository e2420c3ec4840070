/*
 * Forwards the process's quit signals into Qt. The constructor makes a nonblocking socket pair,
 * installs ForwardSignal for each signal in kQuitSignals, and watches the read end with a
 * QSocketNotifier. The handler writes one byte per signal; when the event loop finds the socket
 * readable, readSignal drains it and emits received for each byte. The destructor puts the saved
 * handlers back before closing the sockets.
 */
#include "gui/shell/QuitSignals.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvanta {
namespace {

constexpr std::array kQuitSignals = {SIGTERM, SIGHUP, SIGINT};

// Where the handler writes; a handler may only make async-signal-safe calls.
volatile sig_atomic_t writeEnd = -1;

extern "C" void ForwardSignal(int signalNumber) {
  // write can change errno, so restoring it leaves the interrupted code's errno as it was.
  const int savedErrno = errno;
  const unsigned char number = static_cast<unsigned char>(signalNumber);
  if (writeEnd >= 0 && ::write(writeEnd, &number, 1) != 1) {
    // The socket is full of wake-ups already; one more adds nothing.
  }
  errno = savedErrno;
}

}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
  // When the pair cannot be made, no handler is installed and received never fires.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets.data()) != 0) return;
  writeEnd = sockets[0];
  notifier = std::make_unique<QSocketNotifier>(sockets[1], QSocketNotifier::Read);
  connect(notifier.get(), &QSocketNotifier::activated, this, &QuitSignals::readSignal);
  struct sigaction action {};
  action.sa_handler = ForwardSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kQuitSignals.size(); ++i)
    ::sigaction(kQuitSignals[i], &action, &previousActions[i]);
}

QuitSignals::~QuitSignals() {
  if (sockets[0] < 0) return;
  for (std::size_t i = 0; i < kQuitSignals.size(); ++i)
    ::sigaction(kQuitSignals[i], &previousActions[i], nullptr);
  writeEnd = -1;
  notifier.reset();
  ::close(sockets[0]);
  ::close(sockets[1]);
}

void QuitSignals::readSignal() {
  unsigned char number = 0;
  while (::read(sockets[1], &number, 1) == 1) emit received(number);
}

}  // namespace orvanta
