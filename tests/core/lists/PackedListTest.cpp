/*
 * Checks reading and writing of lists packed by each tool in kPackTools against the plain text.
 * ReadLines writes bytes to a file and reads them through LineReader, collecting the lines, the
 * error text and the count of bytes read, while LongList builds a large text that uses every kind
 * of line end. The tests check several things: that packed reads match the plain read, that cut,
 * damaged or trailing data fails with a reason, and that reading tells compression by content
 * while writing tells it by name. They also check that the importer and the preview read packed
 * files, and that CompressingStream output unpacks and reports a failed write.
 */
#include <gtest/gtest.h>

#include "core/io/CompressingStream.h"
#include "core/lists/LineReader.h"
#include "core/lists/ListImporter.h"
#include "core/lists/ListPreview.h"
#include "support/PackTools.h"
#include "support/TempFolder.h"

namespace orvanta {
namespace {

using testing::kPackTools;
using testing::PackTool;

struct ReadResult {
  std::vector<std::string> lines;
  std::string error;  // "" when the whole file read
  // The count covers bytes taken from the file, so for packed input it is the packed size, not the
  // size of the text.
  std::size_t bytesRead = 0;
};

// failed() must agree with a non-empty error, so an error never comes without the read failing;
// the file is closed while the folder still exists.
ReadResult ReadLines(const std::string& bytes) {
  testing::TempFolder folder;
  testing::WriteFile(folder / "list", bytes);
  std::FILE* file = std::fopen((folder / "list").c_str(), "rb");
  LineReader reader(file);
  ReadResult result;
  std::string_view line;
  while (reader.next(line)) result.lines.emplace_back(line);
  result.error = reader.error();
  EXPECT_EQ(reader.failed(), !result.error.empty());
  result.bytesRead = reader.bytesRead();
  std::fclose(file);
  return result;
}

// Lines of every end, a byte-order mark, and enough of them (about 3 MB) to
// cross the reader's blocks and the unpacker's several times.
std::string LongList() {
  std::string text = "\xEF\xBB\xBFRA\tDec\r\n";
  // Line i ends in CRLF, LF or a lone CR as i % 3 is 0, 1 or 2, and the hours run from 0 to 23. At
  // about 25 bytes a line, 120000 lines make roughly 3 MB.
  for (int i = 0; i < 120000; ++i)
    text += std::to_string(i % 24) + " 30 00.25\t+45 00 00.5" +
            (i % 3 == 0   ? "\r\n"
             : i % 3 == 1 ? "\n"
                          : "\r");
  return text;
}

TEST(PackedList, EachToolsDataReadsAsItsText) {
  const std::string text = LongList();
  const ReadResult plain = ReadLines(text);
  // 120000 data lines plus the heading: a lone CR must end a line, or lines would merge and the
  // count would fall short.
  ASSERT_EQ(plain.lines.size(), 120001u);
  for (const PackTool& tool : kPackTools) {
    SCOPED_TRACE(tool.name);
    const std::string packed = testing::Pack(tool, text);
    const ReadResult read = ReadLines(packed);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.lines, plain.lines);
    EXPECT_EQ(read.bytesRead, packed.size());  // progress runs over the packed file
  }
}

TEST(PackedList, StreamsOneAfterAnotherReadAsOne) {
  for (const PackTool& tool : kPackTools) {
    SCOPED_TRACE(tool.name);
    // The first stream ends in the middle of the second line, so that line is whole only if the
    // reader carries on into the next stream and joins the text across them.
    const std::string packed =
        testing::Pack(tool, "01 00 00\t+01 00 00\n02 00 ") + testing::Pack(tool, "00\t+02 00 00\n");
    const ReadResult read = ReadLines(packed);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.lines, (std::vector<std::string>{"01 00 00\t+01 00 00", "02 00 00\t+02 00 00"}));
  }
}

// Packed data that is not whole fails the read, with the reason, once the
// lines before the fault have been handed out: an import never takes a cut
// file for a whole one. (Damaged data may unpack to some garbage before its
// check fails; the failed read is what tells.)
TEST(PackedList, DataCutShortDamagedOrFollowedByJunkFailsTheRead) {
  const std::string text = LongList();
  const ReadResult plain = ReadLines(text);
  for (const PackTool& tool : kPackTools) {
    const std::string packed = testing::Pack(tool, text);
    const std::string name = tool.name;
    std::string damaged = packed;
    // Inverts 64 bytes in the middle of the packed data.
    for (std::size_t i = packed.size() / 2; i < packed.size() / 2 + 64; ++i)
      damaged[i] = static_cast<char>(~damaged[i]);
    struct Case {
      const char* label;
      std::string bytes;
      std::string reason;  // how the message begins
    };
    // The cut cases must name the cut, while junk after the packed data only has to fail with a
    // message about that tool's data.
    const Case cases[] = {
        {"cut short", packed.substr(0, packed.size() - 5),
         "the " + name + " data ends early: the file is cut short"},
        {"cut in half", packed.substr(0, packed.size() / 2),
         "the " + name + " data ends early: the file is cut short"},
        {"damaged", damaged, "the " + name + " data is damaged"},
        {"junk after", packed + "12 00 00\t+10 00 00\n", "the " + name + " data "},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(name + ": " + c.label);
      const ReadResult read = ReadLines(c.bytes);
      // rfind from position 0 can match only at the start, so this checks that the error begins
      // with the reason.
      EXPECT_EQ(read.error.rfind(c.reason, 0), 0u) << read.error;
      if (c.label == std::string("damaged")) continue;
      // The lines that came out are the file's own (the last may be cut).
      ASSERT_LE(read.lines.size(), plain.lines.size());
      for (std::size_t i = 0; i + 1 < read.lines.size(); ++i) ASSERT_EQ(read.lines[i], plain.lines[i]) << i;
    }
  }
}

TEST(PackedList, ContentDecidesReadingAndTheNameWriting) {
  struct ContentCase {
    std::string bytes;
    Compression compression;
  };
  // Each leading byte run is paired with the compression the test expects; a run shorter than its
  // full length, plain text and empty input all give None.
  const ContentCase contents[] = {
      {std::string("\x1F\x8B\x08", 3), Compression::Gzip},
      {std::string("\xFD"
                   "7zXZ\0\0",
                   7),
       Compression::Xz},
      {"\x28\xB5\x2F\xFD\x00", Compression::Zstd},
      {"\x1F", Compression::None},  // too short to be anything
      {std::string("\xFD"
                   "7zX",
                   4),
       Compression::None},
      {"12 30 00\t+45 00 00", Compression::None},
      {"", Compression::None},
  };
  for (const ContentCase& c : contents) EXPECT_EQ(CompressionOfContent(c.bytes), c.compression) << c.bytes;
  EXPECT_EQ(CompressionOfName("out.csv.gz"), Compression::Gzip);
  EXPECT_EQ(CompressionOfName("OUT.XZ"), Compression::Xz);
  EXPECT_EQ(CompressionOfName("a/b.zst"), Compression::Zstd);
  // Only the last extension counts, and a bare name with no dot gives None; letter case is
  // ignored, as "OUT.XZ" shows.
  EXPECT_EQ(CompressionOfName("out.gz.txt"), Compression::None);
  EXPECT_EQ(CompressionOfName("gz"), Compression::None);

  // A plain file that begins like none of them is read as it stands, short or empty.
  EXPECT_EQ(ReadLines("\x1F").lines, std::vector<std::string>{"\x1F"});
  // Empty input gives no lines at all, not one empty line.
  EXPECT_EQ(ReadLines("").lines, std::vector<std::string>{});
}

TEST(PackedList, TheWindowsImportAndPreviewReadPackedFiles) {
  testing::TempFolder folder;
  const std::string text = "12 30 00\t+45 00 00\n25 00 00\t+45 00 00\n06 45 08\t-16 42 58\n";
  const CoordinateConverter converter(RADecFormat(), RADecFormat(), 2433282.5, 2451544.5);
  // Imports a file one row a step until step returns false. The text's second line, with an hour
  // of 25, is refused, so every import keeps two rows and notes one unreadable line.
  const auto import = [&](const std::filesystem::path& file, std::size_t* bytesRead) {
    ListImporter importer(file, ListLayout::Tab, converter);
    EXPECT_TRUE(importer.open()) << importer.error();
    ResultTable rows;
    while (importer.step(1, rows)) {
    }
    EXPECT_FALSE(importer.failed()) << importer.error();
    *bytesRead = importer.bytesRead();
    EXPECT_EQ(importer.problems().unreadable(), 1u);
    return rows;
  };
  testing::WriteFile(folder / "plain.txt", text);
  std::size_t plainBytes = 0;
  const ResultTable plain = import(folder / "plain.txt", &plainBytes);
  ASSERT_EQ(plain.rowCount(), 2u);
  for (const PackTool& tool : kPackTools) {
    SCOPED_TRACE(tool.name);
    const auto file = folder / (std::string("stars") + tool.extension);
    testing::WriteFile(file, testing::Pack(tool, text));
    std::size_t bytesRead = 0;
    const ResultTable rows = import(file, &bytesRead);
    ASSERT_EQ(rows.rowCount(), plain.rowCount());
    for (std::size_t row = 0; row < rows.rowCount(); ++row)
      for (int column = 0; column < 4; ++column) EXPECT_EQ(rows.cell(row, column), plain.cell(row, column));
    // As with LineReader, bytesRead counts the packed file.
    EXPECT_EQ(bytesRead, std::filesystem::file_size(file));

    std::string error;
    const auto lines = ReadFirstLines(file, 2, error);
    ASSERT_TRUE(lines) << error;
    EXPECT_EQ(*lines, (std::vector<std::string>{"12 30 00\t+45 00 00", "25 00 00\t+45 00 00"}));
  }

  // Only 20 bytes of kPackTools[0]'s output are kept; open() still succeeds, and the cut shows in
  // error() once stepping stops.
  testing::WriteFile(folder / "cut.gz", testing::Pack(kPackTools[0], text).substr(0, 20));
  ListImporter importer(folder / "cut.gz", ListLayout::Tab, converter);
  ASSERT_TRUE(importer.open());
  ResultTable rows;
  while (importer.step(10, rows)) {
  }
  EXPECT_EQ(importer.error(), "the gzip data ends early: the file is cut short");
}

// Packs the pieces through the FILE stream that CompressingStream gives, then calls finish() and
// fflush before rewinding, so the read-back sees every byte written.
std::string PackWithStream(Compression compression, const std::vector<std::string>& pieces) {
  std::FILE* file = std::tmpfile();
  CompressingStream packing(file, compression);
  EXPECT_NE(packing.stream(), nullptr) << packing.error();
  for (const std::string& piece : pieces) std::fwrite(piece.data(), 1, piece.size(), packing.stream());
  EXPECT_TRUE(packing.finish()) << packing.error();
  std::fflush(file);
  std::rewind(file);
  std::string bytes;
  char buffer[65536];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, got);
  std::fclose(file);
  return bytes;
}

// What the program packs, the tools unpack to the same text, and the same
// text always packs to the same bytes, however it was handed over.
TEST(PackedList, WrittenPackedTheToolsUnpack) {
  const std::string text = LongList();
  // The first cut falls inside the first line; the pieces split the text at points unrelated to
  // the line ends.
  const std::vector<std::string> inPieces{text.substr(0, 5), text.substr(5, 2000000), text.substr(2000005)};
  for (const PackTool& tool : kPackTools) {
    SCOPED_TRACE(tool.name);
    const std::string packed = PackWithStream(tool.compression, {text});
    EXPECT_EQ(CompressionOfContent(packed), tool.compression);
    EXPECT_EQ(testing::Unpack(tool, packed), text);
    // Packing the text in pieces must give the same bytes as packing it whole, and empty input
    // still packs into data that unpacks to empty text.
    EXPECT_EQ(PackWithStream(tool.compression, inPieces), packed);
    EXPECT_EQ(testing::Unpack(tool, PackWithStream(tool.compression, {})), "");
  }
  // With None, the stream writes the text as it is.
  EXPECT_EQ(PackWithStream(Compression::None, inPieces), text);
}

TEST(PackedList, AFailedWriteIsReported) {
  // Every write to /dev/full fails with no space left. The stream is unbuffered, so the failure
  // comes at the write itself, not at a later flush.
  std::FILE* full = std::fopen("/dev/full", "wb");
  ASSERT_NE(full, nullptr);
  std::setvbuf(full, nullptr, _IONBF, 0);
  CompressingStream packing(full, Compression::Zstd);
  const std::string text = LongList();
  std::fwrite(text.data(), 1, text.size(), packing.stream());
  // finish() returns false, and error() holds the system's message for that failure.
  EXPECT_FALSE(packing.finish());
  EXPECT_EQ(packing.error(), "No space left on device");
  std::fclose(full);
}

}  // namespace
}  // namespace orvanta
