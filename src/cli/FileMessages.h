#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <sys/types.h>

namespace orvanta::cli {

// The message stream of one input among several converted side by side:
// each line "orvanta-convert: TEXT" written to it reaches errors as
// "orvanta-convert: FILE: TEXT", a whole line at a time under the lock the
// inputs share, so that lines of different files never run into each other.
class FileMessages {
public:
  FileMessages(std::FILE* errors, std::string file, std::mutex& lock);
  ~FileMessages();
  FileMessages(const FileMessages&) = delete;
  FileMessages& operator=(const FileMessages&) = delete;

  // nullptr when the stream could not be made: write to errors then.
  std::FILE* stream() const { return messages; }

private:
  static ssize_t Write(void* cookie, const char* bytes, std::size_t size);
  void writeLine(std::string_view line);

  std::FILE* errors;
  std::string file;
  std::mutex& lock;
  std::string partLine;
  std::FILE* messages = nullptr;
};

}  // namespace orvanta::cli
