// Pictures of the waveform without the window: each column spans the extremes of its
// frames, close up the line runs from frame to frame with points on stems, and tarvelo-cli
// render writes the raster as a PNG.
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <sstream>

#include "document/frame_source.h"
#include "engine/selection_test_sound.h"
#include "support/test_state.h"
#include "view/wave_picture.h"

namespace tarvelo::test {
namespace {

// Each byte passes through uint8_t first because char may be signed, and a byte of 0x80 or more
// would otherwise spread its sign over the higher bits. Four bytes must be there from `at` on.
std::uint32_t BigEndian(const std::string& s, std::size_t at) {
  return std::uint32_t(std::uint8_t(s[at])) << 24 | std::uint32_t(std::uint8_t(s[at + 1])) << 16 |
         std::uint32_t(std::uint8_t(s[at + 2])) << 8 | std::uint32_t(std::uint8_t(s[at + 3]));
}

// The indices a PNG of ours holds, read back through its chunks, CRCs checked.
std::vector<std::uint8_t> DecodeIndices(const std::string& png, int& width, int& height) {
  std::string packed;
  // The walk starts past the eight-byte signature. A chunk is a length, a type, n data bytes and a
  // CRC, so 12 bytes is the smallest one.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t n = BigEndian(png, at);
    const std::string type = png.substr(at + 4, 4);
    const auto* bytes = reinterpret_cast<const Bytef*>(png.data() + at + 4);
    // The CRC covers the type and the data but not the length, so it starts at the type and runs n
    // + 4 bytes.
    EXPECT_EQ(BigEndian(png, at + 8 + n), std::uint32_t(crc32(0, bytes, n + 4))) << type;
    if (type == "IHDR") {
      width = int(BigEndian(png, at + 8));
      height = int(BigEndian(png, at + 12));
    }
    // Image data may be split over several IDAT chunks that form one zlib stream, so the pieces
    // are joined before inflating.
    if (type == "IDAT") packed += png.substr(at + 8, n);
    at += 12 + n;
  }
  // Each row is one filter byte and then one byte a pixel: 300 by 100 gives 100 * 301 = 30100
  // bytes.
  std::vector<std::uint8_t> raw(std::size_t(height) * std::size_t(width + 1));
  uLongf size = uLongf(raw.size());
  EXPECT_EQ(uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(packed.data()), uLong(packed.size())), Z_OK);
  std::vector<std::uint8_t> indices;
  for (int y = 0; y < height; ++y) {
    // Filter 0 stores a row unchanged; under another filter the bytes would be differences, not
    // indices.
    EXPECT_EQ(raw[std::size_t(y) * std::size_t(width + 1)], 0) << "filter of row " << y;
    const auto* row = raw.data() + std::size_t(y) * std::size_t(width + 1) + 1;
    indices.insert(indices.end(), row, row + width);
  }
  return indices;
}

// 64000 frames over 640 columns make 100 frames a column, so column x covers frames 1000 + 100x to
// 1099 + 100x. Starting at 1000 catches a picture that ignores `first`.
TEST(WavePicture, EachColumnSpansTheExtremesOfItsFrames) {
  SoundSession s;
  ASSERT_EQ(s.Open(2, 16, 48000, 100000, [](std::int32_t n, int c) { return std::int32_t((n * 7919 + c * 3000) % 50000) - 25000; }), 0);
  const FrameSource source = FrameSource::Of(s.state.document);
  WavePictureRequest request;
  request.first = 1000;
  request.count = 64000;
  request.width = 640;
  request.height = 400;
  RasterPicture picture(request.width, request.height);
  ASSERT_TRUE(DrawWavePicture(source, s.state.document.summary, request, picture));
  // Each channel has a band of 200 rows, the second below the first. Larger values get smaller row
  // numbers, which is why the ink loop runs from the maximum's row down to the minimum's.
  const ValueRow rows[2] = {BandRows(0, 200, 16, 1), BandRows(200, 200, 16, 1)};
  std::vector<std::int32_t> frames(100 * 2);
  for (int x = 0; x < request.width; ++x) {
    ASSERT_EQ(source.ReadFrames(1000 + x * 100, 100, frames.data()), 100);
    for (int c = 0; c < 2; ++c) {
      std::int32_t lo = INT32_MAX, hi = INT32_MIN;
      for (int i = 0; i < 100; ++i) {
        lo = std::min(lo, frames[std::size_t(i * 2 + c)]);
        hi = std::max(hi, frames[std::size_t(i * 2 + c)]);
      }
      // Ink from the maximum's row to the minimum's; paper beyond (the line to the next
      // column may add ink between, so only the rows outside both columns' spans are paper).
      for (int y = rows[c](hi); y <= rows[c](lo); ++y) ASSERT_EQ(picture.At(x, y), kInk) << x << "," << y;
    }
  }
}

TEST(WavePicture, CloseUpFramesStandOnStemsAndTheLevelLinesAreDrawnOnRequest) {
  SoundSession s;
  ASSERT_EQ(s.Open(1, 8, 11025, 1000, [](std::int32_t n, int) { return std::int32_t(n % 2 == 0 ? 100 : -100); }), 0);
  WavePictureRequest request;
  request.first = 10;
  request.count = 10;
  request.width = 200;  // 20 columns a frame
  request.height = 256;
  request.lines = true;
  RasterPicture picture(request.width, request.height);
  ASSERT_TRUE(DrawWavePicture(FrameSource::Of(s.state.document), s.state.document.summary, request, picture));
  const ValueRow row = BandRows(0, 256, 8, 1);
  for (int f = 0; f < 10; ++f) {
    const int x = f * 20, y = row(f % 2 == 0 ? 100 : -100);
    EXPECT_EQ(picture.At(x, y), kInk) << "frame " << f;
    // Row 128 is the zero line, so the row halfway between it and the point must lie on the stem.
    EXPECT_EQ(picture.At(x, (y + 128) / 2), kInk) << "its stem, frame " << f;
  }
  // The line from 100 at column 0 to -100 at column 20 crosses zero near column 10. By column 15
  // it has left row 128, so the guide is not covered by ink.
  EXPECT_EQ(picture.At(15, 128), kGuideInk) << "the zero line";
  EXPECT_EQ(picture.At(13, 0), kGuideInk) << "the top level line";
  // The same drawing as SVG: a document of the size asked, with the polylines.
  SvgPicture svg(request.width, request.height);
  ASSERT_TRUE(DrawWavePicture(FrameSource::Of(s.state.document), s.state.document.summary, request, svg));
  const std::string text = svg.Text();
  EXPECT_NE(text.find("width=\"200\" height=\"256\""), std::string::npos);
  EXPECT_NE(text.find("stroke-dasharray"), std::string::npos);
}

TEST(WavePicture, TheCommandLineWritesThePictureAndRefusesBadSizes) {
  TempDir dir;
  const std::string wav = dir.file("s.wav"), png = dir.file("s.png");
  WriteBytes(wav, MakeWave(1, 16, 11025, 5000, Sine(100, 20000)));
  const std::string cli = std::string(TARVELO_CLI_PATH) + " render " + wav;
  EXPECT_EQ(RunCommand(cli + " --from 0 --count 5000 --width 300 --height 100 -o " + png),
            "result=0\nwidth=300\nheight=100\n");
  std::ifstream in(png, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // Left at zero if no IHDR chunk turns up, which the two size checks then report.
  int w = 0, h = 0;
  const std::vector<std::uint8_t> indices = DecodeIndices(bytes.str(), w, h);
  EXPECT_EQ(w, 300);
  EXPECT_EQ(h, 100);
  EXPECT_NE(std::count(indices.begin(), indices.end(), std::uint8_t(kInk)), 0);
  EXPECT_EQ(std::count(indices.begin(), indices.end(), std::uint8_t(kGuideInk)), 0) << "no lines unless asked";
  // The error output is joined to the standard output so that the captured text includes the
  // complaint naming the option.
  EXPECT_NE(RunCommand(cli + " --from 0 --count 10 --width 0 --height 100 -o " + png + " 2>&1").find("--width"),
            std::string::npos);
  // The sound has frames 0 to 4999, so 5000 is the first start that holds no frame.
  EXPECT_NE(RunCommand(cli + " --from 5000 --count 10 --width 10 --height 10 -o " + png + " 2>&1").find("--from"),
            std::string::npos)
      << "a range past the end is refused, not drawn blank";
}

}  // namespace
}  // namespace tarvelo::test
