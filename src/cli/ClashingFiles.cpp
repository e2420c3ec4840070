#include "cli/ClashingFiles.h"

#include <sys/stat.h>

#include "core/LinkFollowing.h"

namespace orvanta::cli {
namespace {

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  std::string name;  // "" for a file that exists; else its name in the folder identified
  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(const struct stat& status, std::string name = {}) {
  return FileIdentity{status.st_dev, status.st_ino, std::move(name)};
}

// Nothing when the name cannot be told (a link refused, a folder missing):
// opening it then fails with its own reason.
std::optional<FileIdentity> IdentityOf(const std::string& file) {
  std::string refusal;
  const auto followed = FollowLinksSafely(file, refusal);
  if (!followed) return std::nullopt;
  struct stat status {};
  if (::stat(followed->c_str(), &status) == 0) return IdentityOf(status);
  const std::filesystem::path folder = followed->parent_path().empty() ? "." : followed->parent_path();
  if (::stat(folder.c_str(), &status) != 0) return std::nullopt;
  return IdentityOf(status, followed->filename().string());
}

std::optional<FileIdentity> StreamIdentity(std::FILE* stream) {
  struct stat status {};
  if (!stream || ::fstat(::fileno(stream), &status) != 0) return std::nullopt;
  return IdentityOf(status);
}

// Only a regular file: a terminal or a pipe on both streams is no clash.
std::optional<FileIdentity> RegularStreamIdentity(std::FILE* stream) {
  struct stat status {};
  if (!stream || ::fstat(::fileno(stream), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return IdentityOf(status);
}

}  // namespace

std::optional<std::string> ClashingFiles(const ConvertOptions& options, std::FILE* standardInput,
                                         std::FILE* standardOutput) {
  const auto input = options.inputFile == "-" ? StreamIdentity(standardInput) : IdentityOf(options.inputFile);
  const auto output = options.outputFile.empty() ? std::nullopt : IdentityOf(options.outputFile);
  const auto rejects = options.rejectsFile.empty() ? std::nullopt : IdentityOf(options.rejectsFile);
  if (input && options.outputFile.empty() && RegularStreamIdentity(standardOutput) == input)
    return "the standard output is the input file, which it would replace";
  if (output && output == input) return "--output names the input file, which it would replace";
  if (rejects && rejects == input) return "--rejects names the input file, which it would replace";
  if (output && rejects == output) return "--rejects and --output name the same file";
  return std::nullopt;
}

}  // namespace orvanta::cli
