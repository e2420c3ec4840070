// Runs orvanta-convert as its own process, for the tests of what only a
// whole process shows.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace orvanta::cli {

struct ProcessResult {
  int status;  // the exit status, or 128 + the signal that ended it
  std::string out;
  std::string err;
};

// Runs the program with `input` on standard input and its output and errors
// in files; `prepare` runs in the child just before the program starts.
inline ProcessResult RunConvert(
    const std::vector<std::string>& arguments, const std::string& input,
    const std::function<void()>& prepare = [] {}) {
  testing::TempFolder streams;
  testing::WriteFile(streams / "in", input);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(::open((streams / "in").c_str(), O_RDONLY), 0);
    ::dup2(::open((streams / "out").c_str(), O_WRONLY | O_CREAT, 0600), 1);
    ::dup2(::open((streams / "err").c_str(), O_WRONLY | O_CREAT, 0600), 2);
    for (int descriptor = 3; descriptor < 64; ++descriptor) ::close(descriptor);
    prepare();
    std::vector<char*> argv{const_cast<char*>(ORVANTA_CONVERT)};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(ORVANTA_CONVERT, argv.data());
    ::_exit(127);
  }
  int wait = 0;
  ::waitpid(child, &wait, 0);
  const int status = WIFEXITED(wait) ? WEXITSTATUS(wait) : 128 + WTERMSIG(wait);
  return {status, testing::ReadFile(streams / "out"), testing::ReadFile(streams / "err")};
}

}  // namespace orvanta::cli
