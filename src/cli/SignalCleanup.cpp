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
char temporaryPaths[2][PATH_MAX];
bool installed = false;
std::array<struct sigaction, kCleanedSignals.size()> previousActions;

bool Keep(const std::filesystem::path& file, char (&slot)[PATH_MAX]) {
  const std::string path = file.string();
  if (path.empty() || path.size() >= sizeof slot) return false;
  std::memcpy(slot, path.c_str(), path.size() + 1);
  return true;
}

extern "C" void RemoveTemporaryAndDie(int signalNumber) {
  for (const char* path : temporaryPaths)
    if (path[0] != '\0') ::unlink(path);
  // SA_RESETHAND has put back the default action; the signal, blocked
  // while this runs, is delivered again on return.
  ::raise(signalNumber);
}

}  // namespace

SignalCleanup::SignalCleanup(const std::filesystem::path& temporaryFile,
                             const std::filesystem::path& otherTemporaryFile) {
  const bool first = Keep(temporaryFile, temporaryPaths[0]);
  const bool second = Keep(otherTemporaryFile, temporaryPaths[1]);
  if (!first && !second) return;
  installed = true;
  struct sigaction action {};
  action.sa_handler = RemoveTemporaryAndDie;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int signalNumber : kCleanedSignals) sigaddset(&action.sa_mask, signalNumber);
  for (std::size_t i = 0; i < kCleanedSignals.size(); ++i)
    ::sigaction(kCleanedSignals[i], &action, &previousActions[i]);
}

SignalCleanup::~SignalCleanup() {
  if (!installed) return;
  for (std::size_t i = 0; i < kCleanedSignals.size(); ++i)
    ::sigaction(kCleanedSignals[i], &previousActions[i], nullptr);
  for (char* path : temporaryPaths) path[0] = '\0';
  installed = false;
}

}  // namespace orvanta::cli
