// Odd files and paths: whatever they are, the reader answers at once and never hangs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/document.h"
#include "document/wave_reader.h"
#include "support/test_state.h"
#include "support/wav_builder.h"

namespace tarvelo {
namespace {

using test::WavBuilder;

TEST(ReaderRobustness, PathsThatAreNoRegularFileGive2007AtOnce) {
  test::TempDir dir;
  const std::string fifo = dir.file("pipe.wav");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, dir.path().string(), std::string("/dev/null"), std::string("/dev/zero")}) {
    test::TestSession s;
    EXPECT_EQ(ReadWaveFile(s.state, path), 2007) << path;  // a FIFO with no writer used to block here
    EXPECT_FALSE(s.state.document.isOpen) << path;
    EXPECT_FALSE(s.state.document.file.IsOpen()) << path;
  }
}

// Writes `head` at the start of a file of `size` bytes and `tail` at `tailAt`; the rest is a
// hole that reads as zeros and takes no room on the disk.
void WriteSparse(const std::string& path, std::int64_t size, const std::vector<std::uint8_t>& head,
                 std::int64_t tailAt = 0, const std::vector<std::uint8_t>& tail = {}) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, head.data(), head.size(), 0), ssize_t(head.size()));
  if (!tail.empty()) ASSERT_EQ(::pwrite(fd, tail.data(), tail.size(), off_t(tailAt)), ssize_t(tail.size()));
  ASSERT_EQ(::ftruncate(fd, off_t(size)), 0);
  ::close(fd);
}

std::vector<std::uint8_t> Header(const char* id, std::uint32_t size, const char* type = nullptr) {
  std::vector<std::uint8_t> b;
  test::PutText(b, id);
  test::Put32(b, size);
  if (type != nullptr) test::PutText(b, type);
  return b;
}

TEST(ReaderRobustness, AFourGigabyteFileOfEmptyChunksIsRefusedWithoutReadingItHeaderByHeader) {
  test::TempDir dir;
  const std::string path = dir.file("empty-chunks.wav");
  const std::int64_t size = 0xFFFFFFF8ll + 8;  // the largest RIFF chunk: 536 million chunks of id 0
  WriteSparse(path, size, Header("RIFF", 0xFFFFFFF8u, "WAVE"));
  test::TestSession s;
  EXPECT_EQ(ReadWaveFile(s.state, path), 2010);
  EXPECT_FALSE(s.state.document.file.IsOpen());
}

TEST(ReaderRobustness, AThreeGigabyteListBeforeTheFormatPutsTheSoundPastTwoGigabytes) {
  test::TempDir dir;
  const std::string path = dir.file("long-list.wav");
  const std::uint32_t listSize = 3000000001u;  // odd: a pad byte follows
  std::vector<std::uint8_t> tail = WavBuilder().Format(2, 48000, 16).Data({}).Bytes();
  tail.erase(tail.begin(), tail.begin() + 12);  // the fmt chunk and a data header
  std::vector<std::uint8_t> samples;
  for (int i = 0; i < 5000; ++i) {
    test::Put16(samples, std::uint16_t(i * 3));
    test::Put16(samples, std::uint16_t(-i));
  }
  tail.resize(tail.size() - 4);
  test::Put32(tail, std::uint32_t(samples.size()));
  tail.insert(tail.end(), samples.begin(), samples.end());
  const std::int64_t tailAt = 12 + 8 + std::int64_t(listSize) + 1;
  const std::int64_t size = tailAt + std::int64_t(tail.size());
  std::vector<std::uint8_t> head = Header("RIFF", std::uint32_t(size - 8), "WAVE");
  const auto list = Header("LIST", listSize, "INFO");
  head.insert(head.end(), list.begin(), list.end());
  WriteSparse(path, size, head, tailAt, tail);
  test::TestSession s;
  ASSERT_EQ(ReadWaveFile(s.state, path), 0);
  const SoundDocument& d = s.state.document;
  EXPECT_EQ(d.dataOffset, tailAt + 8 + 18 + 8);
  EXPECT_EQ(d.sampleCount, 5000);
  EXPECT_EQ(s.state.view.viewCount, 4096);
  EXPECT_EQ(s.state.view.values1[4095], 4095 * 3);
  EXPECT_EQ(s.state.view.values2[4095], -4095);
  ASSERT_EQ(LoadView(s.state, 4990, kViewFrames), 0);
  EXPECT_EQ(s.state.view.values1[9], 4999 * 3);
  std::int32_t a = 0, b = 0;
  ASSERT_TRUE(ReadFrame(s.state, 4321, a, b));
  EXPECT_EQ(a, 4321 * 3);
}

// Zero bytes before the fmt chunk are empty chunks of id 0, eight bytes each; a run that is
// no multiple of eight leaves a header that lends its size from "fmt ". Crossing the runs
// at once must land where reading header by header would, in memory and in files, also
// across the reader's look-ahead window and across holes.
TEST(ReaderRobustness, RunsOfZeroBytesAreCrossedOnTheSameHeaders) {
  const struct {
    std::int64_t zeros;
    int result;
  } cases[] = {{0, 0},     {8, 0},         {16, 0},        {65536, 0},      {65536 + 8, 0}, {65528, 0},
               {12, 2010}, {65536 + 4, 2010}, {4, 2010},   {3 << 20, 0},    {(3 << 20) + 2, 2010}};
  const std::vector<std::uint8_t> sound = WavBuilder().Format(1, 22050, 8).Data({1, 2, 3, 250}).Bytes();
  const std::vector<std::uint8_t> chunks(sound.begin() + 12, sound.end());
  test::TempDir dir;
  for (const auto& c : cases) {
    std::vector<std::uint8_t> bytes = Header("RIFF", std::uint32_t(4 + c.zeros + std::int64_t(chunks.size())), "WAVE");
    bytes.resize(bytes.size() + std::size_t(c.zeros), 0);
    bytes.insert(bytes.end(), chunks.begin(), chunks.end());
    test::TestSession memory;
    EXPECT_EQ(ReadWaveMemory(memory.state, bytes, "m.wav"), c.result) << c.zeros << " zeros, in memory";
    const std::string path = dir.file("z.wav");
    test::WriteBytes(path, bytes);
    test::TestSession file;
    EXPECT_EQ(ReadWaveFile(file.state, path), c.result) << c.zeros << " zeros, in a file";
    if (c.result == 0) {
      EXPECT_EQ(file.state.view.values1[3], 250 - 128) << c.zeros;
    }
    // The same zeros as a hole.
    WriteSparse(path, std::int64_t(bytes.size()), std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 12),
                12 + c.zeros, chunks);
    test::TestSession sparse;
    EXPECT_EQ(ReadWaveFile(sparse.state, path), c.result) << c.zeros << " zeros, as a hole";
  }
}

TEST(ReaderRobustness, AChunkSearchStillStopsAtTheEndOfItsParent) {
  // A data chunk after the end the RIFF size states is not inside the form.
  auto bytes = WavBuilder().Format(1, 11025, 8).Data({1, 2}).Bytes(4 + 8 + 18);
  test::TestSession s;
  EXPECT_EQ(ReadWaveMemory(s.state, bytes, "p.wav"), 2012);
  // Zeros that run past the parent's end stop there too.
  std::vector<std::uint8_t> zeros = Header("RIFF", 4 + 64, "WAVE");
  zeros.resize(zeros.size() + 200, 0);
  const auto tail = WavBuilder().Format(1, 11025, 8).Data({1, 2}).Bytes();
  zeros.insert(zeros.end(), tail.begin() + 12, tail.end());
  test::TestSession t;
  EXPECT_EQ(ReadWaveMemory(t.state, zeros, "q.wav"), 2010);
}

}  // namespace
}  // namespace tarvelo
