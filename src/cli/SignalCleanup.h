#pragma once

#include <filesystem>

namespace orvanta::cli {

// While it lives, SIGINT, SIGTERM and SIGHUP remove the given temporary file
// and then end the process as the signal would have; the previous handlers
// come back when it goes. One at a time: the path is kept where a signal
// handler can reach it.
class SignalCleanup {
public:
  explicit SignalCleanup(const std::filesystem::path& temporaryFile);
  ~SignalCleanup();
  SignalCleanup(const SignalCleanup&) = delete;
  SignalCleanup& operator=(const SignalCleanup&) = delete;
};

}  // namespace orvanta::cli
