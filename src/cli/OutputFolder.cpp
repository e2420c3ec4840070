/*
 * Converts a list of input files into an output folder. It first checks the folders on disk, then
 * gives each input its own copy of the options, with a single output file and a single rejects
 * file, as a one-file run would have. Worker threads take file indices from a shared atomic
 * counter and run each conversion. The messages of each file go through a FileMessages guarded by
 * one shared mutex. The exit status returned is the largest any file gave.
 */
#include "cli/OutputFolder.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "cli/BatchConverter.h"
#include "cli/FileMessages.h"

namespace orvanta::cli {
namespace {

namespace fs = std::filesystem;

// Only the input's last path component is kept: "data/a.txt" in "out" becomes "out/a.txt".
std::string FileIn(const std::string& folder, const std::string& inputFile) {
  return (fs::path(folder) / fs::path(inputFile).filename()).string();
}

// On any error, such as an output that does not exist yet, equivalent reports false, so a file not
// yet written never counts as the same.
bool SameFile(const fs::path& one, const fs::path& other) {
  std::error_code ignored;
  return fs::equivalent(one, other, ignored);
}

// A usage mistake found on the disk: a folder that is not there, or an
// output that would replace an input (the same folder, or a link to it).
bool FoldersUsable(const ConvertOptions& options, std::FILE* errors) {
  const auto refuse = [errors](const std::string& message) {
    std::fprintf(errors, "orvanta-convert: %s\n", message.c_str());
    return false;
  };
  std::error_code ignored;
  if (!fs::is_directory(options.outputFolder, ignored))
    return refuse("--output-dir " + options.outputFolder + ": no such folder");
  if (!options.rejectsFile.empty() && !fs::is_directory(options.rejectsFile, ignored))
    return refuse("--rejects " + options.rejectsFile + ": no such folder (with --output-dir it names one)");
  if (!options.rejectsFile.empty() && SameFile(options.outputFolder, options.rejectsFile))
    return refuse("--rejects and --output-dir name the same folder");
  // Each input is compared with its would-be output in both folders, so a link to the input's own
  // folder, or another spelling of it, is caught.
  for (const std::string& input : options.inputFiles)
    for (const std::string* folder : {&options.outputFolder, &options.rejectsFile})
      if (!folder->empty() && SameFile(input, FileIn(*folder, input)))
        return refuse(input + " would be replaced by its own output: choose another folder");
  return true;
}

// One input's run, as orvanta-convert FILE -o DIR/FILE would do it.
ConvertOptions OptionsForFile(const ConvertOptions& options, const std::string& input, unsigned jobs) {
  // The copy keeps every other option as given.
  ConvertOptions one = options;
  one.inputFiles = {input};
  one.inputFile = input;
  one.outputFolder.clear();
  one.outputFile = FileIn(options.outputFolder, input);
  if (!options.rejectsFile.empty()) one.rejectsFile = FileIn(options.rejectsFile, input);
  one.jobs = jobs;
  return one;
}

}  // namespace

int ConvertIntoFolder(const ConvertOptions& options, std::FILE* errors) {
  if (!FoldersUsable(options, errors)) return 2;
  const std::vector<std::string>& files = options.inputFiles;
  const unsigned jobs = JobsOf(options);
  // There are never more threads than files; with 8 jobs and 3 files there are 3 threads, and each
  // file's run gets 8 / 3 = 2 jobs.
  const std::size_t threads = std::min<std::size_t>(jobs, files.size());
  const unsigned jobsPerFile = std::max<unsigned>(1, jobs / threads);
  std::atomic<std::size_t> next{0};
  std::atomic<int> highest{0};
  std::mutex messageLock;
  const auto convert = [&] {
    // next++ is atomic, so each index goes to exactly one thread.
    for (std::size_t i; (i = next++) < files.size();) {
      const FileMessages messages(errors, files[i], messageLock);
      const int status = RunConversion(OptionsForFile(options, files[i], jobsPerFile), stdin, stdout,
                                       messages.stream() ? messages.stream() : errors);
      // Raises highest to status only when status is larger; a failed exchange reloads seen and
      // the test runs again.
      for (int seen = highest; status > seen && !highest.compare_exchange_weak(seen, status);) {
      }
    }
  };
  {
    // The jthreads join at the end of this scope, so highest is read only after every file is
    // done; the calling thread takes files as well.
    std::vector<std::jthread> others;
    for (std::size_t i = 1; i < threads; ++i) others.emplace_back(convert);
    convert();
  }
  return highest;
}

}  // namespace orvanta::cli
