#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace orvanta {

// Opens a file for reading only when it is a regular file. The open itself
// does not wait (opening a FIFO that no program writes would block for
// good), and a folder, FIFO, device or socket is refused, so that reading
// it can neither block nor run for ever (/dev/zero). With followLinks false
// a symbolic link is refused too. The descriptor, blocking again, or -1
// with `error` set to the reason ("it is a folder", strerror's text, ...).
int OpenRegularFile(const std::filesystem::path& file, bool followLinks, std::string& error);

// The same as a stream for reading bytes, following links; nullptr with
// `error` set.
std::FILE* OpenRegularFileStream(const std::filesystem::path& file, std::string& error);

}  // namespace orvanta
