#pragma once

#include <filesystem>

namespace orvanta::cli {

// While it lives, SIGINT, SIGTERM and SIGHUP remove the given temporary files
// (an empty path stands for none) and then end the process as the signal
// would have; the previous handlers come back when it goes. One at a time:
// the paths are kept where a signal handler can reach them.
class SignalCleanup {
public:
  explicit SignalCleanup(const std::filesystem::path& temporaryFile,
                         const std::filesystem::path& otherTemporaryFile = {});
  ~SignalCleanup();
  SignalCleanup(const SignalCleanup&) = delete;
  SignalCleanup& operator=(const SignalCleanup&) = delete;
};

}  // namespace orvanta::cli
