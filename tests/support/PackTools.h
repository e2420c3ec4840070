// The gzip, xz and zstd tools themselves, which pack the test data the
// program reads and unpack what it writes: its packing is checked against
// theirs, not against its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/io/Compression.h"
#include "support/TempFolder.h"

namespace orvanta::testing {

struct PackTool {
  Compression compression;
  const char* name;
  const char* pack;
  const char* unpack;
  const char* extension;
};

inline const PackTool kPackTools[] = {
    {Compression::Gzip, "gzip", "gzip -c -n", "gzip -dc", ".gz"},
    {Compression::Xz, "xz", "xz -c", "xz -dc", ".xz"},
    {Compression::Zstd, "zstd", "zstd -c -q", "zstd -dc -q", ".zst"},
};

// What the shell command writes when it reads bytes.
inline std::string Filter(const std::string& command, const std::string& bytes) {
  TempFolder folder;
  WriteFile(folder / "in", bytes);
  const std::string line =
      command + " < '" + (folder / "in").string() + "' > '" + (folder / "out").string() + "'";
  EXPECT_EQ(std::system(line.c_str()), 0) << line;
  return ReadFile(folder / "out");
}

inline std::string Pack(const PackTool& tool, const std::string& text) { return Filter(tool.pack, text); }
inline std::string Unpack(const PackTool& tool, const std::string& packed) {
  return Filter(tool.unpack, packed);
}

}  // namespace orvanta::testing
