#include "cli/SignalCleanup.h"

#include <array>
#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace orvanta::cli {
namespace {

constexpr std::array kCleanedSignals = {SIGINT, SIGTERM, SIGHUP};

// Written before the handlers are installed and cleared after they are
// restored, so a handler never sees it half written.
char temporaryPath[PATH_MAX];
std::array<struct sigaction, kCleanedSignals.size()> previousActions;

extern "C" void RemoveTemporaryAndDie(int signalNumber) {
  if (temporaryPath[0] != '\0') ::unlink(temporaryPath);
  // SA_RESETHAND has put back the default action; the signal, blocked
  // while this runs, is delivered again on return.
  ::raise(signalNumber);
}

}  // namespace

SignalCleanup::SignalCleanup(const std::filesystem::path& temporaryFile) {
  const std::string path = temporaryFile.string();
  if (path.empty() || path.size() >= sizeof temporaryPath) return;
  std::memcpy(temporaryPath, path.c_str(), path.size() + 1);
  struct sigaction action {};
  action.sa_handler = RemoveTemporaryAndDie;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int signalNumber : kCleanedSignals) sigaddset(&action.sa_mask, signalNumber);
  for (std::size_t i = 0; i < kCleanedSignals.size(); ++i)
    ::sigaction(kCleanedSignals[i], &action, &previousActions[i]);
}

SignalCleanup::~SignalCleanup() {
  if (temporaryPath[0] == '\0') return;
  for (std::size_t i = 0; i < kCleanedSignals.size(); ++i)
    ::sigaction(kCleanedSignals[i], &previousActions[i], nullptr);
  temporaryPath[0] = '\0';
}

}  // namespace orvanta::cli
