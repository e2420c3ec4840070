/*
 * Checks that a record writer passes bytes to its sink callback whole and in order, collecting
 * small writes and handing large ones on. It also checks that once the sink returns false the
 * writer calls it no more, and that every later write, flush and ok() reports failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lists/ListRecordWriter.h"

namespace orvanta {
namespace {

// Records reach the sink whole and in order, however they are grouped:
// small ones collected, large ones handed on as they are.
TEST(ListRecordWriter, HandsEveryRecordOnInOrder) {
  std::string file;
  int blocks = 0;
  ListRecordWriter writer(
      [&](std::string_view block) {
        file.append(block);
        ++blocks;
        return true;
      },
      ListLayout::Tab);
  const std::string large(200000, 'x');
  std::string expected;
  for (const std::string& records :
       {std::string("a\tb\n"), large, std::string(), std::string("c\td\n"), large}) {
    EXPECT_TRUE(writer.writeRecords(records));
    expected += records;
  }
  const std::string_view fields[] = {"e", "f"};
  EXPECT_TRUE(writer.write(fields));
  expected += "e\tf";
  expected += kLineEnd;
  EXPECT_TRUE(writer.flush());
  EXPECT_EQ(file, expected);
  // With two 200000-byte records among small ones, a sink that got everything in one call would
  // fail this check.
  EXPECT_GE(blocks, 2);
}

TEST(ListRecordWriter, HandsNothingMoreOnceTheSinkFails) {
  int calls = 0;
  ListRecordWriter writer(
      [&](std::string_view) {
        ++calls;
        return false;
      },
      ListLayout::Comma);
  const std::string large(200000, 'x');
  EXPECT_TRUE(writer.writeRecords("a,b\n"));
  EXPECT_FALSE(writer.writeRecords(large));
  // The small record is held back, so writing the large one makes the sink's single call, which
  // fails; after that nothing reaches the sink.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(writer.writeRecords(large));
  EXPECT_FALSE(writer.flush());
  EXPECT_FALSE(writer.ok());
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace orvanta
