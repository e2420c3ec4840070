#include "cli/SignalCleanup.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>
#include <unistd.h>

namespace orvanta::cli {
namespace {

constexpr std::array kCleanedSignals = {SIGINT, SIGTERM, SIGHUP};

// A path is written while its slot is not yet published and cleared only
// after it is withdrawn, so a handler never sees one half written. A
// lock-free atomic is safe to read in a signal handler. The paths stand
// apart from the flags, in memory that stays untouched (and costs nothing)
// until a slot is used.
static_assert(std::atomic<bool>::is_always_lock_free);
constinit std::atomic<bool> published[SignalCleanup::kMostTemporaryFiles]{};
char temporaryPaths[SignalCleanup::kMostTemporaryFiles][PATH_MAX];
bool taken[SignalCleanup::kMostTemporaryFiles];  // under slotLock
std::mutex slotLock;
std::size_t living = 0;  // under slotLock
std::array<struct sigaction, kCleanedSignals.size()> previousActions;

extern "C" void RemoveTemporaryAndDie(int signalNumber) {
  for (std::size_t slot = 0; slot < SignalCleanup::kMostTemporaryFiles; ++slot)
    if (published[slot].load(std::memory_order_acquire)) ::unlink(temporaryPaths[slot]);
  // SA_RESETHAND has put back the default action; the signal, blocked
  // while this runs, is delivered again on return.
  ::raise(signalNumber);
}

// The slot now holding the path; SignalCleanup::kMostTemporaryFiles when
// there is none (no path, one too long, or every slot taken). Under slotLock.
std::size_t Publish(const std::filesystem::path& file) {
  const std::string path = file.string();
  if (path.empty() || path.size() >= PATH_MAX) return SignalCleanup::kMostTemporaryFiles;
  for (std::size_t slot = 0; slot < SignalCleanup::kMostTemporaryFiles; ++slot) {
    if (taken[slot]) continue;
    taken[slot] = true;
    std::memcpy(temporaryPaths[slot], path.c_str(), path.size() + 1);
    published[slot].store(true, std::memory_order_release);
    return slot;
  }
  return SignalCleanup::kMostTemporaryFiles;
}

void InstallHandlers() {
  struct sigaction action {};
  action.sa_handler = RemoveTemporaryAndDie;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int signalNumber : kCleanedSignals) sigaddset(&action.sa_mask, signalNumber);
  for (std::size_t i = 0; i < kCleanedSignals.size(); ++i)
    ::sigaction(kCleanedSignals[i], &action, &previousActions[i]);
}

}  // namespace

SignalCleanup::SignalCleanup(const std::filesystem::path& temporaryFile,
                             const std::filesystem::path& otherTemporaryFile) {
  const std::lock_guard<std::mutex> hold(slotLock);
  slots = {Publish(temporaryFile), Publish(otherTemporaryFile)};
  if (slots[0] == kNoSlot && slots[1] == kNoSlot) return;
  if (living++ == 0) InstallHandlers();
}

SignalCleanup::~SignalCleanup() {
  if (slots[0] == kNoSlot && slots[1] == kNoSlot) return;
  const std::lock_guard<std::mutex> hold(slotLock);
  if (--living == 0)
    for (std::size_t i = 0; i < kCleanedSignals.size(); ++i)
      ::sigaction(kCleanedSignals[i], &previousActions[i], nullptr);
  for (std::size_t slot : slots) {
    if (slot == kNoSlot) continue;
    published[slot].store(false, std::memory_order_release);
    taken[slot] = false;
  }
}

}  // namespace orvanta::cli
