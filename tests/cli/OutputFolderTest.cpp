// orvanta-convert --output-dir: many files in one run, each written as a
// run of its own would write it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "cli/ConvertProcess.h"
#include "support/PackTools.h"
#include "support/TempFolder.h"

namespace orvanta::cli {
namespace {

namespace fs = std::filesystem;
using testing::kPackTools;

const std::vector<std::string> kJob = {"--from",   "B1950.0", "--to",      "J2000.0",
                                       "--layout", "comma",   "--heading", "--keep"};

std::vector<std::string> Job(const std::vector<std::string>& more) {
  std::vector<std::string> arguments = kJob;
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// A catalogue of `stars` lines, one in `badEvery` unreadable (0: none).
std::string Catalogue(int stars, int badEvery) {
  std::string text = "name,ra,dec,vmag\n";
  for (int i = 0; i < stars; ++i) {
    const bool bad = badEvery > 0 && i % badEvery == badEvery - 1;
    text += "star " + std::to_string(i) + "," + (bad ? "25" : std::to_string(i % 24)) + " " +
            std::to_string(i % 60) + " 00," + (i % 2 ? "-" : "+") + std::to_string(i % 90) + " 30 00," +
            std::to_string(i % 7) + ".5\n";
  }
  return text;
}

struct Input {
  std::string name;
  std::string bytes;
};

// Plain, and packed by each tool; one large enough for many chunks on
// several threads; one without a line to convert; one whose heading does
// not name the columns.
std::vector<Input> Inputs() {
  std::vector<Input> inputs{
      {"plain.csv", Catalogue(50, 7)}, {"empty.csv", ""}, {"unknown.csv", "a,b,c\n1,2,3\n"}};
  for (const auto& tool : kPackTools)
    inputs.push_back(
        {std::string("stars.csv") + tool.extension, testing::Pack(tool, Catalogue(30000, 1000))});
  inputs.push_back({"misnamed.csv", testing::Pack(kPackTools[0], Catalogue(20, 0))});
  return inputs;
}

// Each output and rejects file, and the exit status, are those of one run
// per file with -o and --rejects, byte for byte.
TEST(OutputFolder, ManyFilesGiveTheBytesOfOneRunEach) {
  testing::TempFolder folder;
  fs::create_directories(folder / "in");
  for (const char* name : {"out", "rejects", "single"}) fs::create_directories(folder / name);
  std::vector<std::string> files;
  for (const Input& input : Inputs()) {
    testing::WriteFile(folder / "in" / input.name, input.bytes);
    files.push_back((folder / "in" / input.name).string());
  }
  int highest = 0;
  for (const std::string& file : files) {
    const std::string name = fs::path(file).filename().string();
    const ProcessResult single =
        RunConvert(Job({"--jobs", "1", "--rejects", (folder / "single" / ("r-" + name)).string(), file, "-o",
                        (folder / "single" / name).string()}),
                   "");
    highest = std::max(highest, single.status);
  }
  ASSERT_EQ(highest, 2);  // unknown.csv

  std::vector<std::string> many = Job(
      {"--jobs", "3", "--output-dir", (folder / "out").string(), "--rejects", (folder / "rejects").string()});
  many.insert(many.end(), files.begin(), files.end());
  const ProcessResult run = RunConvert(many, "");
  EXPECT_EQ(run.status, highest);
  EXPECT_EQ(run.out, "");
  for (const std::string& file : files) {
    const std::string name = fs::path(file).filename().string();
    SCOPED_TRACE(name);
    if (name == "unknown.csv") {
      EXPECT_FALSE(fs::exists(folder / "out" / name));
      EXPECT_NE(run.err.find("orvanta-convert: " + file + ": "), std::string::npos) << run.err;
      continue;
    }
    EXPECT_EQ(testing::ReadFile(folder / "out" / name), testing::ReadFile(folder / "single" / name));
    EXPECT_EQ(testing::ReadFile(folder / "rejects" / name),
              testing::ReadFile(folder / "single" / ("r-" + name)));
  }
  // Every message names its file, whole lines at a time.
  EXPECT_NE(run.err.find("orvanta-convert: " + files[0] + ": line 8: RA: Hours must be"), std::string::npos)
      << run.err;
  std::istringstream lines(run.err);
  for (std::string line; std::getline(lines, line);)
    EXPECT_TRUE(line.starts_with("orvanta-convert: " + folder.path().string() + "/in/")) << line;
}

// Mistakes that would lose or mix up files are refused before anything is
// written.
TEST(OutputFolder, FolderMistakesAreRefusedFirst) {
  testing::TempFolder folder;
  const std::string list = "name,ra,dec\nVega,18 36 56,+38 47 01\n";
  testing::WriteFile(folder / "a.csv", list);
  fs::create_directories(folder / "out");
  fs::create_symlink(folder.path(), folder / "here");
  const std::string input = (folder / "a.csv").string();
  struct Case {
    const char* label;
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {"no folder",
       {"--output-dir", (folder / "nowhere").string(), input},
       "--output-dir " + (folder / "nowhere").string() + ": no such folder"},
      {"rejects not a folder",
       {"--output-dir", (folder / "out").string(), "--rejects", input, input},
       "--rejects " + input + ": no such folder (with --output-dir it names one)"},
      {"the input's folder",
       {"--output-dir", folder.path().string(), input},
       input + " would be replaced by its own output: choose another folder"},
      {"a link to it",
       {"--output-dir", (folder / "here").string(), input},
       input + " would be replaced by its own output: choose another folder"},
      {"rejects into the input's folder",
       {"--output-dir", (folder / "out").string(), "--rejects", folder.path().string(), input},
       input + " would be replaced by its own output: choose another folder"},
      {"one folder for both",
       {"--output-dir", (folder / "out").string(), "--rejects", (folder / "out").string(), input},
       "--rejects and --output-dir name the same folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ProcessResult run = RunConvert(Job(c.arguments), "");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "orvanta-convert: " + c.message + "\n");
    EXPECT_EQ(testing::ReadFile(input), list);
    EXPECT_TRUE(fs::is_empty(folder / "out"));
  }
}

int TemporaryFiles(const fs::path& folder) {
  int found = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".orvanta-tmp-") != std::string::npos) ++found;
  return found;
}

// Threads of the process waiting for a pipe to give more: a conversion
// reads its input only once its temporary files are in the signal handler's
// care.
int ThreadsWaitingOnPipes(pid_t process) {
  int waiting = 0;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(process) + "/task"))
    if (testing::ReadFile(task.path() / "wchan").find("pipe_read") != std::string::npos) ++waiting;
  return waiting;
}

// Files converted side by side each have a temporary output at once; a
// signal removes every one of them.
TEST(OutputFolder, ASignalRemovesEveryTemporaryFile) {
  testing::TempFolder folder;
  fs::create_directories(folder / "out");
  std::vector<std::string> arguments{ORVANTA_CONVERT, "--jobs", "2", "--output-dir",
                                     (folder / "out").string()};
  for (const char* name : {"a.txt", "b.txt"}) {
    ASSERT_EQ(::mkfifo((folder / name).c_str(), 0600), 0);
    arguments.push_back((folder / name).string());
  }
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::execv(ORVANTA_CONVERT, argv.data());
    ::_exit(127);
  }
  // Each input is a pipe that stays open, so both conversions wait in the middle.
  std::vector<int> writers;
  for (const char* name : {"a.txt", "b.txt"}) {
    // Without O_NONBLOCK, a program that never opened the pipe would hang the test here.
    int writer = -1;
    for (int tries = 0; tries < 3000 && writer < 0; ++tries) {
      writer = ::open((folder / name).c_str(), O_WRONLY | O_NONBLOCK);
      if (writer < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GE(writer, 0);
    writers.push_back(writer);
    ASSERT_EQ(::write(writer, "12 30 10\t+45 00 10\n", 19), 19);
  }
  // Wait for that state, not for a length of time; the bound only keeps a
  // broken build from hanging the suite.
  const auto ready = [&] { return TemporaryFiles(folder / "out") == 2 && ThreadsWaitingOnPipes(child) == 2; };
  for (int tries = 0; tries < 3000 && !ready(); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(TemporaryFiles(folder / "out"), 2);
  ::kill(child, SIGTERM);
  int status = 0;
  ::waitpid(child, &status, 0);
  for (int writer : writers) ::close(writer);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_TRUE(fs::is_empty(folder / "out"));
}

}  // namespace
}  // namespace orvanta::cli
