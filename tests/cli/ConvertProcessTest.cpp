// orvanta-convert run as its own process, for what only a whole process
// shows: exit statuses, descriptors it was started with, signals.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <sstream>
#include <thread>

#include "cli/ConvertProcess.h"
#include "support/TempFolder.h"

namespace orvanta::cli {
namespace {

const std::string kOneGoodOneBadLine = "12 30 10\t+45 00 10\n25 00 00\t+45 00 00\n";

TEST(ConvertProcess, AbsurdEpochsAndSeparatorsAreUsageErrors) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {{"--to", "JD1e103"}, "epoch \"JD1e103\" is out of range"},
      {{"--from", "JD-1e200", "--to", "J2000.0"}, "epoch \"JD-1e200\" is out of range"},
      {{"--decimal-separator", "\t"}, "--decimal-separator cannot be a blank"},
      {{"--decimal-separator", " "}, "--decimal-separator cannot be a blank"},
  };
  for (const auto& [arguments, message] : cases) {
    SCOPED_TRACE(arguments[1]);
    const ProcessResult run = RunConvert(arguments, "12 30 10\t+45 00 10\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("orvanta-convert: " + message, 0), 0u) << run.err;
  }
}

TEST(ConvertProcess, AClosedStandardErrorNeverReachesTheOutputFile) {
  testing::TempFolder folder;
  const auto output = folder / "out.txt";
  const ProcessResult run = RunConvert({"-o", output.string()}, kOneGoodOneBadLine, [] { ::close(2); });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(testing::ReadFile(output), "12 30 10\t+45 00 10\t12 30 10\t+45 00 10\n");
}

TEST(ConvertProcess, AStandardInputThatCannotBeReadIsReported) {
  testing::TempFolder folder;
  const auto output = folder / "out.txt";
  struct Case {
    std::string label;
    std::function<void()> prepare;
    std::string message;
  };
  const std::string writeOnly = (folder / "write-only").string();
  const Case cases[] = {
      {"closed", [] { ::close(0); }, "orvanta-convert: cannot read the standard input: it is closed\n"},
      {"write-only", [&] { ::dup2(::open(writeOnly.c_str(), O_WRONLY | O_CREAT, 0600), 0); },
       "orvanta-convert: cannot read the input: Bad file descriptor\n"},
  };
  for (const auto& [label, prepare, message] : cases) {
    SCOPED_TRACE(label);
    const ProcessResult run = RunConvert({"-o", output.string()}, kOneGoodOneBadLine, prepare);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, message);
    EXPECT_FALSE(std::filesystem::exists(output));
  }
}

TEST(ConvertProcess, AClosedStandardOutputIsReported) {
  const ProcessResult run = RunConvert({}, "12 30 10\t+45 00 10\n", [] { ::close(1); });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "orvanta-convert: cannot write the standard output: it is closed\n");
}

bool HasTemporaryFile(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".orvanta-tmp-") != std::string::npos) return true;
  }
  return false;
}

// Whether the process has a handler for the signal (the kernel's SigCgt mask).
bool CatchesSignal(pid_t process, int signalNumber) {
  std::istringstream status(testing::ReadFile("/proc/" + std::to_string(process) + "/status"));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("SigCgt:"))
      return (std::stoull(line.substr(7), nullptr, 16) >> (signalNumber - 1)) & 1;
  }
  return false;
}

// A conversion stopped by a signal while it waits for more input removes its
// temporary files (the output's, the rejects') and still ends by that signal.
TEST(ConvertProcess, ASignalRemovesTheTemporaryFiles) {
  const std::vector<std::vector<std::string>> runs = {
      {"-o", "out.txt"}, {"--rejects", "rejects.txt"}, {"-o", "out.txt", "--rejects", "rejects.txt"}};
  for (const auto& run : runs)
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
      SCOPED_TRACE(run.back() + " " + std::to_string(signalNumber));
      testing::TempFolder folder;
      std::vector<std::string> arguments{ORVANTA_CONVERT};
      for (std::size_t i = 0; i < run.size(); i += 2) {
        arguments.push_back(run[i]);
        arguments.push_back((folder / run[i + 1]).string());
      }
      std::vector<char*> argv;
      for (std::string& argument : arguments) argv.push_back(argument.data());
      argv.push_back(nullptr);
      int toChild[2];
      ASSERT_EQ(::pipe(toChild), 0);
      const pid_t child = ::fork();
      if (child == 0) {
        ::dup2(toChild[0], 0);
        ::close(toChild[1]);
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 1);
        ::execv(ORVANTA_CONVERT, argv.data());
        ::_exit(127);
      }
      ::close(toChild[0]);
      ASSERT_EQ(::write(toChild[1], "12 30 10\t+45 00 10\n", 19), 19);
      // Wait for the file and the handler to be there, not for a length of
      // time; the bound only keeps a broken build from hanging the suite.
      const auto ready = [&] {
        return HasTemporaryFile(folder.path()) && CatchesSignal(child, signalNumber);
      };
      for (int tries = 0; tries < 3000 && !ready(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      ASSERT_TRUE(HasTemporaryFile(folder.path()));
      ::kill(child, signalNumber);
      int status = 0;
      ::waitpid(child, &status, 0);
      ::close(toChild[1]);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber);
      EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    }
}

}  // namespace
}  // namespace orvanta::cli
