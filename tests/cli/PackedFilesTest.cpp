// orvanta-convert on packed files: input known by its content, output packed
// as its name says, through the same safe writing as a plain file.
#include <gtest/gtest.h>

#include "cli/ConvertProcess.h"
#include "support/PackTools.h"
#include "support/TempFolder.h"

namespace orvanta::cli {
namespace {

using testing::kPackTools;
using testing::PackTool;

const std::string kList = "12 30 10\t+45 00 10\n25 00 00\t+45 00 00\n06 00 10\t-10 00 10\n";
const std::vector<std::string> kJob = {"--from", "B1950.0", "--to", "J2000.0"};

std::vector<std::string> Job(std::vector<std::string> more) {
  more.insert(more.begin(), kJob.begin(), kJob.end());
  return more;
}

TEST(PackedFiles, PackedInputConvertsAsPlainWhateverItsName) {
  testing::TempFolder folder;
  const ProcessResult plain = RunConvert(kJob, kList);
  ASSERT_EQ(plain.status, 1);
  ASSERT_EQ(plain.err, "orvanta-convert: line 2: RA: Hours must be non-negative and less than 24\n");
  for (const PackTool& tool : kPackTools) {
    SCOPED_TRACE(tool.name);
    const std::string packed = testing::Pack(tool, kList);
    const auto misnamed = folder / (std::string(tool.name) + "-list.txt");
    testing::WriteFile(misnamed, packed);
    for (const ProcessResult& run : {RunConvert(Job({misnamed.string()}), ""), RunConvert(kJob, packed)}) {
      EXPECT_EQ(run.status, plain.status);
      EXPECT_EQ(run.out, plain.out);
      EXPECT_EQ(run.err, plain.err);
    }
  }
}

TEST(PackedFiles, OutputsNamedGzXzOrZstArePacked) {
  testing::TempFolder folder;
  const ProcessResult plain = RunConvert(kJob, kList);
  for (const PackTool& tool : kPackTools) {
    SCOPED_TRACE(tool.name);
    const auto output = folder / (std::string("out.txt") + tool.extension);
    const auto rejects = folder / (std::string("rejects.txt") + tool.extension);
    const ProcessResult run = RunConvert(Job({"-o", output.string(), "--rejects", rejects.string()}), kList);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(testing::Unpack(tool, testing::ReadFile(output)), plain.out);
    EXPECT_EQ(testing::Unpack(tool, testing::ReadFile(rejects)), "25 00 00\t+45 00 00\n");
  }
  // Standard output stays as it is: a pipe into a packer packs it.
  EXPECT_EQ(RunConvert(Job({"--output-only"}), testing::Pack(kPackTools[0], kList)).out.substr(0, 9),
            "12 32 35\t");
}

// A packed input that is cut short is a failed read: the run exits 1 and
// an output file is not put in place (an old one stays).
TEST(PackedFiles, ACutInputLeavesTheOutputAsItWas) {
  testing::TempFolder folder;
  const auto output = folder / "out.txt.gz";
  testing::WriteFile(output, "old");
  for (const PackTool& tool : kPackTools) {
    SCOPED_TRACE(tool.name);
    const std::string packed = testing::Pack(tool, kList);
    const ProcessResult run = RunConvert(Job({"-o", output.string()}), packed.substr(0, packed.size() - 5));
    EXPECT_EQ(run.status, 1);
    const std::string failure = "orvanta-convert: cannot read the input: the " + std::string(tool.name) +
                                " data ends early: the file is cut short\n";
    EXPECT_TRUE(run.err.ends_with(failure)) << run.err;
    EXPECT_EQ(testing::ReadFile(output), "old");
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace orvanta::cli
