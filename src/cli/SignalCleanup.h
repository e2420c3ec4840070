#pragma once

#include <array>
#include <cstddef>
#include <filesystem>

namespace orvanta::cli {

// While it lives, SIGINT, SIGTERM and SIGHUP remove the given temporary files
// (an empty path stands for none) and then end the process as the signal
// would have; the previous handlers come back when the last one goes.
// Several may live at once, on several threads (one per output being
// written), up to kMostTemporaryFiles files in all (an output and a
// rejects file for each of at most 256 threads); the paths are kept where a
// signal handler can reach them.
class SignalCleanup {
public:
  static constexpr std::size_t kMostTemporaryFiles = 512;

  explicit SignalCleanup(const std::filesystem::path& temporaryFile,
                         const std::filesystem::path& otherTemporaryFile = {});
  ~SignalCleanup();
  SignalCleanup(const SignalCleanup&) = delete;
  SignalCleanup& operator=(const SignalCleanup&) = delete;

private:
  static constexpr std::size_t kNoSlot = kMostTemporaryFiles;
  std::array<std::size_t, 2> slots{kNoSlot, kNoSlot};
};

}  // namespace orvanta::cli
