/*
 * Gives each input its own stdio stream. Bytes written to it are cut into whole lines, labelled
 * with the file name, and copied to the shared errors stream under the shared lock. Write keeps an
 * unfinished line in partLine until its line feed comes, and the destructor flushes the rest.
 */
#include "cli/FileMessages.h"

#include <string_view>

namespace orvanta::cli {
namespace {
constexpr std::string_view kProgramPrefix = "orvanta-convert: ";
}

FileMessages::FileMessages(std::FILE* errors, std::string file, std::mutex& lock)
    : errors(errors), file(std::move(file)), lock(lock) {
  messages = fopencookie(this, "w", cookie_io_functions_t{nullptr, &Write, nullptr, nullptr});
  // Line buffering hands Write each line as it is ended, so messages go out as they are written.
  // Write still copes with pieces, since a line longer than BUFSIZ arrives split.
  if (messages) std::setvbuf(messages, nullptr, _IOLBF, BUFSIZ);
}

FileMessages::~FileMessages() {
  if (!messages) return;
  std::fclose(messages);
  // fclose flushes the buffer through Write first, so partLine is only final afterwards; a last
  // line without a line feed is given one.
  if (!partLine.empty()) writeLine(partLine + "\n");
}

void FileMessages::writeLine(std::string_view line) {
  std::string labelled(line);
  // "orvanta-convert: bad line" becomes "orvanta-convert: a.txt: bad line". A line without the
  // prefix gets both the prefix and the file name put in front of it.
  const std::size_t at = line.starts_with(kProgramPrefix) ? kProgramPrefix.size() : 0;
  labelled.insert(at, (at == 0 ? std::string(kProgramPrefix) : std::string()) + file + ": ");
  const std::lock_guard<std::mutex> hold(lock);
  std::fwrite(labelled.data(), 1, labelled.size(), errors);
  std::fflush(errors);
}

ssize_t FileMessages::Write(void* cookie, const char* bytes, std::size_t size) {
  auto* self = static_cast<FileMessages*>(cookie);
  std::string_view text(bytes, size);
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
    self->partLine.append(text.substr(0, end + 1));
    self->writeLine(self->partLine);
    self->partLine.clear();
  }
  self->partLine.append(text);
  return static_cast<ssize_t>(size);
}

}  // namespace orvanta::cli
