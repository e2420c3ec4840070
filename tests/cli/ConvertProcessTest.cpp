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

// The second line does not convert: tests that feed this input expect exit status 1 and only the
// first line, converted, in the output.
const std::string kOneGoodOneBadLine = "12 30 10\t+45 00 10\n25 00 00\t+45 00 00\n";

// Each case must end as a usage error, with status 2 and nothing on standard output. The message
// is checked as a prefix via rfind(…, 0) == 0, so any text after it is allowed.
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
    // The value after the switch labels the failing case; the two blank separators print as
    // whitespace.
    SCOPED_TRACE(arguments[1]);
    const ProcessResult run = RunConvert(arguments, "12 30 10\t+45 00 10\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("orvanta-convert: " + message, 0), 0u) << run.err;
  }
}

// Closing descriptor 2 before exec starts the program with no standard error, so the next file it
// opens can get that number. The test checks that the report for the bad line does not end up in
// the output file.
TEST(ConvertProcess, AClosedStandardErrorNeverReachesTheOutputFile) {
  testing::TempFolder folder;
  const auto output = folder / "out.txt";
  const ProcessResult run = RunConvert({"-o", output.string()}, kOneGoodOneBadLine, [] { ::close(2); });
  EXPECT_EQ(run.status, 1);
  // The output row repeats the input columns and then the converted ones. With no epochs given,
  // both positions hold at J2000.0 in FK5, so the converted columns equal the input.
  EXPECT_EQ(testing::ReadFile(output), "12 30 10\t+45 00 10\t12 30 10\t+45 00 10\n");
}

// The two cases are a closed descriptor 0 and a descriptor 0 opened write-only, where read fails
// with EBADF. Neither case may leave an output file behind.
TEST(ConvertProcess, AStandardInputThatCannotBeReadIsReported) {
  testing::TempFolder folder;
  const auto output = folder / "out.txt";
  struct Case {
    std::string label;
    std::function<void()> prepare;
    std::string message;
  };
  // The child creates this file through O_CREAT in the same folder as the output.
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

// With no -o the rows go to standard output, so closing descriptor 1 must produce a report on
// standard error and status 1.
TEST(ConvertProcess, AClosedStandardOutputIsReported) {
  const ProcessResult run = RunConvert({}, "12 30 10\t+45 00 10\n", [] { ::close(1); });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "orvanta-convert: cannot write the standard output: it is closed\n");
}

// Scans only the folder's direct entries for names containing ".orvanta-tmp-", the files the
// signal test waits for and expects to disappear.
bool HasTemporaryFile(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".orvanta-tmp-") != std::string::npos) return true;
  }
  return false;
}

// Whether the process has a handler for the signal (the kernel's SigCgt mask).
bool CatchesSignal(pid_t process, int signalNumber) {
  // Reads the Linux /proc status file. SigCgt is a hexadecimal mask in which bit n−1 stands for
  // signal n: for SIGTERM (15), bit 14 is tested.
  std::istringstream status(testing::ReadFile("/proc/" + std::to_string(process) + "/status"));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("SigCgt:"))
      return (std::stoull(line.substr(7), nullptr, 16) >> (signalNumber - 1)) & 1;
  }
  // This also returns false when the line is absent, so the polling loop simply tries again.
  return false;
}

// A conversion stopped by a signal while it waits for more input removes its
// temporary files (the output's, the rejects') and still ends by that signal.
TEST(ConvertProcess, ASignalRemovesTheTemporaryFiles) {
  // Three layouts (output only, rejects only, both) times three signals gives nine separate
  // processes.
  const std::vector<std::vector<std::string>> runs = {
      {"-o", "out.txt"}, {"--rejects", "rejects.txt"}, {"-o", "out.txt", "--rejects", "rejects.txt"}};
  for (const auto& run : runs)
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
      SCOPED_TRACE(run.back() + " " + std::to_string(signalNumber));
      testing::TempFolder folder;
      // argv[0] is the program path, and each option's file name is placed inside this iteration's
      // fresh folder.
      std::vector<std::string> arguments{ORVANTA_CONVERT};
      for (std::size_t i = 0; i < run.size(); i += 2) {
        arguments.push_back(run[i]);
        arguments.push_back((folder / run[i + 1]).string());
      }
      std::vector<char*> argv;
      // The argv pointers point into the strings in arguments, which stay alive until execv has
      // run.
      for (std::string& argument : arguments) argv.push_back(argument.data());
      argv.push_back(nullptr);
      // The test keeps the write end of a pipe open, so after the first line the program blocks
      // waiting for more input and is still mid-conversion when the signal arrives.
      int toChild[2];
      ASSERT_EQ(::pipe(toChild), 0);
      const pid_t child = ::fork();
      if (child == 0) {
        ::dup2(toChild[0], 0);
        ::close(toChild[1]);
        // Rows go to /dev/null; standard error is inherited from the test process.
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 1);
        ::execv(ORVANTA_CONVERT, argv.data());
        ::_exit(127);
      }
      ::close(toChild[0]);
      // 19 is the exact byte length of the line, newline included.
      ASSERT_EQ(::write(toChild[1], "12 30 10\t+45 00 10\n", 19), 19);
      // Wait for the file and the handler to be there, not for a length of
      // time; the bound only keeps a broken build from hanging the suite.
      const auto ready = [&] {
        return HasTemporaryFile(folder.path()) && CatchesSignal(child, signalNumber);
      };
      // 3000 tries of 10 ms bound the wait at about 30 seconds.
      for (int tries = 0; tries < 3000 && !ready(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // Only the file is asserted. If the handler never appears, the signal is still sent and the
      // status checks below decide the result.
      ASSERT_TRUE(HasTemporaryFile(folder.path()));
      ::kill(child, signalNumber);
      // The write end stays open until after waitpid, so the process can only end through the
      // signal and not by reaching end of input.
      int status = 0;
      ::waitpid(child, &status, 0);
      ::close(toChild[1]);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber);
      // An empty folder means the temporary files are gone and no final out.txt or rejects.txt was
      // created.
      EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    }
}

// An output or rejects file that is the input, or the other one, whatever
// the name it goes by, is refused before anything is read or written.
TEST(ConvertProcess, FilesThatWouldBeWrittenOverEachOtherAreRefused) {
  // One folder is shared by all cases, and each case empties it first.
  testing::TempFolder folder;
  // "not a line" would produce a reject, so a run that went ahead would write to both the output
  // and the rejects file.
  const std::string input = "12 30 10\t+45 00 10\nnot a line\n";
  struct Case {
    std::string label;
    std::vector<std::string> arguments;
    std::string message;
    // This does nothing by default; cases that need a link or alias on disk replace it.
    std::function<void()> plant = [] {};
  };
  // Returns a lambda that copies the two literal pointers and refers to folder. The symlink's
  // target is folder / target, so it may dangle until that file exists.
  const auto link = [&](const char* target, const char* name) {
    return [&folder, target, name] { std::filesystem::create_symlink(folder / target, folder / name); };
  };
  // Every name resolves to the same file as another name only through the file system: "./"
  // prefixes, symbolic and hard links, a link to an output not yet made, a directory link "alias"
  // to ".", and standard input redirected from in.txt.
  const Case cases[] = {
      {"rejects onto the input", {"--rejects", "in.txt", "in.txt"}, "--rejects names the input file"},
      {"output onto the input", {"-o", "./in.txt", "in.txt"}, "--output names the input file"},
      {"output through a link to the input",
       {"-o", "link.txt", "in.txt"},
       "--output names the input file",
       link("in.txt", "link.txt")},
      {"rejects through a hard link to the input",
       {"--rejects", "hard.txt", "in.txt"},
       "--rejects names the input file",
       [&folder] { std::filesystem::create_hard_link(folder / "in.txt", folder / "hard.txt"); }},
      {"rejects and output by other names",
       {"--rejects", "./out.txt", "-o", "out.txt", "in.txt"},
       "--rejects and --output name the same file"},
      {"rejects through a link to an output not made yet",
       {"--rejects", "link.txt", "-o", "out.txt", "in.txt"},
       "--rejects and --output name the same file",
       link("out.txt", "link.txt")},
      {"output in a folder reached through a link",
       {"-o", "alias/in.txt", "in.txt"},
       "--output names the input file",
       [&folder] { std::filesystem::create_directory_symlink(".", folder / "alias"); }},
      {"standard input onto the output", {"-o", "in.txt", "-"}, "--output names the input file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Entries are collected before any are removed, because whether a directory_iterator sees
    // removals made during iteration is unspecified.
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) left.push_back(entry.path());
    for (const auto& path : left) std::filesystem::remove(path);
    testing::WriteFile(folder / "in.txt", input);
    c.plant();
    // An unchanged write time, together with unchanged content, rules out the file being rewritten
    // with the same bytes.
    const auto before = std::filesystem::last_write_time(folder / "in.txt");
    // In the child, chdir makes the relative names resolve inside the folder, and a failed chdir
    // exits 126 to keep it apart from exec's 127. For "-", descriptor 0 is in.txt itself.
    const ProcessResult run = RunConvert(c.arguments, input, [&folder, &c] {
      if (::chdir(folder.path().c_str()) != 0) ::_exit(126);
      if (c.arguments.back() == "-") ::dup2(::open("in.txt", O_RDONLY), 0);
    });
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("orvanta-convert: " + c.message, 0), 0u) << run.err;
    EXPECT_EQ(testing::ReadFile(folder / "in.txt"), input);
    EXPECT_EQ(std::filesystem::last_write_time(folder / "in.txt"), before);
    // out.txt must also be absent in cases where it was a legal target, since every check runs
    // before any writing.
    EXPECT_FALSE(std::filesystem::exists(folder / "out.txt"));
  }
}

// Appending to the file it reads, it would read its own rows for ever.
TEST(ConvertProcess, AStandardOutputThatIsTheInputFileIsRefused) {
  testing::TempFolder folder;
  const auto file = folder / "in.txt";
  const std::string input = "12 30 10\t+45 00 10\n";
  testing::WriteFile(file, input);
  // The input is named as a file argument while descriptor 1 is that same file opened for
  // appending.
  const ProcessResult run =
      RunConvert({file.string()}, "", [&file] { ::dup2(::open(file.c_str(), O_WRONLY | O_APPEND), 1); });
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "orvanta-convert: the standard output is the input file, which it would replace\n");
  // Status 2 and an unchanged file show the refusal came before any row was written.
  EXPECT_EQ(testing::ReadFile(file), input);
}

// "-" names standard output, as it names standard input.
TEST(ConvertProcess, AnOutputNamedDashIsStandardOutput) {
  testing::TempFolder folder;
  // The child works in an empty folder, so a file literally named "-" would show up there.
  const ProcessResult run = RunConvert({"-o", "-"}, "12 30 10\t+45 00 10\n", [&folder] {
    if (::chdir(folder.path().c_str()) != 0) ::_exit(126);
  });
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "12 30 10\t+45 00 10\t12 30 10\t+45 00 10\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "-"));
}

}  // namespace
}  // namespace orvanta::cli
