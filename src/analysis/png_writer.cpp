#include "analysis/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <memory>

#include "platform/worker_pool.h"

namespace tarvelo {

namespace {

void PutBigEndian(std::string& out, std::uint32_t v) {
  const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  out.append(b, 4);
}

// A chunk's length and type, then its data (appended by the caller), then the CRC, which
// covers type and data.
void PutChunk(std::string& out, const char (&type)[5], const std::string& data) {
  PutBigEndian(out, std::uint32_t(data.size()));
  const std::size_t start = out.size();
  out.append(type, 4);
  out += data;
  const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
  PutBigEndian(out, std::uint32_t(crc32_z(crc32(0, nullptr, 0), bytes, data.size() + 4)));
}

// One band of scanlines as an IDAT chunk of raw deflate data: the last band ends the stream,
// the others end on a byte boundary with a sync flush, so that the bands join into one.
struct Band {
  std::size_t capacity = 0;
  std::string chunk;  // made at the capacity on the band's thread, then cut to the chunk
  uLong adler = 1;
  uLong length = 0;
  bool ok = false;
};

void CompressBand(std::span<const std::uint8_t> indices, int width, int from, int to, bool last, Band& band) {
  z_stream z{};
  // Stored, not compressed: a spectrogram is mostly texture, which even Huffman coding alone
  // shrinks only by half, at twenty times the cost of everything else the picture takes.
  if (deflateInit2(&z, Z_NO_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  constexpr std::size_t kHead = 8;  // the chunk's length and type go in front
  band.chunk.resize(band.capacity);
  Bytef* b = reinterpret_cast<Bytef*>(band.chunk.data());
  z.next_out = b + kHead;
  z.avail_out = uInt(band.capacity - kHead - 4);
  static const Bytef kFilterNone = 0;
  uLong adler = adler32(0, nullptr, 0);
  bool ok = true;
  // Row by row with its filter byte, so that no copy of the rows is made.
  for (int y = from; y < to && ok; ++y) {
    const Bytef* row = indices.data() + std::size_t(y) * std::size_t(width);
    adler = adler32_z(adler32(adler, &kFilterNone, 1), row, std::size_t(width));
    z.next_in = const_cast<Bytef*>(&kFilterNone);
    z.avail_in = 1;
    ok = deflate(&z, Z_NO_FLUSH) == Z_OK;
    z.next_in = const_cast<Bytef*>(row);
    z.avail_in = uInt(width);
    ok = ok && deflate(&z, Z_NO_FLUSH) == Z_OK && z.avail_in == 0;
  }
  const int status = ok ? deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH) : Z_STREAM_ERROR;
  band.ok = last ? status == Z_STREAM_END : status == Z_OK && z.avail_out > 0;
  const std::size_t size = z.total_out;
  deflateEnd(&z);
  const Bytef head[kHead] = {Bytef(size >> 24), Bytef(size >> 16), Bytef(size >> 8), Bytef(size), 'I', 'D', 'A', 'T'};
  std::copy(head, head + kHead, b);
  const uLong crc = crc32_z(crc32(0, nullptr, 0), b + 4, size + 4);
  const Bytef tail[4] = {Bytef(crc >> 24), Bytef(crc >> 16), Bytef(crc >> 8), Bytef(crc)};
  std::copy(tail, tail + 4, b + kHead + size);
  band.chunk.resize(kHead + size + 4);
  band.adler = adler;
  band.length = uLong(to - from) * uLong(width + 1);
}

}  // namespace

std::vector<std::string> EncodeIndexedPng(std::span<const std::uint8_t> indices, int width, int height,
                                          const std::array<Rgb, 256>& palette, unsigned threads) {
  if (width <= 0 || height <= 0 || std::size_t(width) * std::size_t(height) > indices.size()) return {};
  // Bands of about 1 MB of scanlines: enough of them to share among the threads.
  const int bandRows = std::max(1, int((std::size_t(1) << 20) / std::size_t(width + 1)));
  const int bandCount = (height + bandRows - 1) / bandRows;
  std::vector<Band> bands(static_cast<std::size_t>(bandCount));
  for (int b = 0; b < bandCount; ++b) {
    const std::size_t raw = std::size_t(std::min(height, (b + 1) * bandRows) - b * bandRows) * std::size_t(width + 1);
    // Above what deflate can grow data by (stored blocks), with the flush and the chunk's frame.
    bands[std::size_t(b)].capacity = raw + raw / 1000 + 1024;
  }
  std::atomic<int> next{0};
  auto work = [&] {
    for (int b; (b = next.fetch_add(1)) < bandCount;)
      CompressBand(indices, width, b * bandRows, std::min(height, (b + 1) * bandRows), b + 1 == bandCount,
                   bands[std::size_t(b)]);
  };
  threads = unsigned(std::clamp(int(threads), 1, bandCount));
  if (threads == 1) {
    work();
  } else {
    WorkerPool pool;
    if (pool.Start(threads, work) == 0) work();
    pool.Join();
  }
  std::vector<std::string> pieces;
  std::string head("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  PutBigEndian(header, std::uint32_t(width));
  PutBigEndian(header, std::uint32_t(height));
  header += {char(8), char(3), char(0), char(0), char(0)};  // 8 bits, paletted, no interlace
  PutChunk(head, "IHDR", header);
  std::string colours;
  for (const Rgb& c : palette) colours += {char(c.r), char(c.g), char(c.b)};
  PutChunk(head, "PLTE", colours);
  PutChunk(head, "IDAT", std::string{char(0x78), char(0x01)});  // the zlib header: deflate, 32 KB window
  pieces.push_back(std::move(head));
  uLong adler = adler32(0, nullptr, 0);
  for (Band& band : bands) {
    if (!band.ok) return {};
    adler = adler32_combine(adler, band.adler, z_off_t(band.length));
    pieces.push_back(std::move(band.chunk));
  }
  std::string end, check;
  PutBigEndian(check, std::uint32_t(adler));
  PutChunk(end, "IDAT", check);
  PutChunk(end, "IEND", std::string());
  pieces.push_back(std::move(end));
  return pieces;
}

}  // namespace tarvelo
