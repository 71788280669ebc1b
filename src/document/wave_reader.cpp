#include "document/wave_reader.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "document/format_code.h"
#include "program/program_state.h"
#include "document/number_text.h"

namespace tarvelo {

namespace {

constexpr std::uint32_t kWave = FourCC("WAVE");

inline std::int32_t Sample16(const std::uint8_t* p) { return std::int16_t(std::uint16_t(p[0] | p[1] << 8)); }

// Fills block k of the data into the transfer buffer. A short read keeps what the buffer
// held past the bytes read; only a read error fails.
bool LoadBlock(SoundDocument& doc, std::int64_t k, bool sequential) {
  if (!sequential && doc.file.Seek(std::int64_t(doc.dataOffset) + k * kTransferBufferBytes) < 0) return false;
  if (doc.file.Read(doc.transferBuffer.data(), kTransferBufferBytes) < 0) return false;
  doc.cachedBlock = k;
  return true;
}

// The extremes of frames [from, to) of one block, as sample values, for one column. The
// samples are folded 16 bytes at a time, lane by lane; in stereo the lanes alternate
// between the channels, since every run starts on a frame and 16 bytes hold whole frames.
template <int kBytes, int kChannels>
void ColumnExtremes(const std::uint8_t* block, std::int64_t from, std::int64_t to, std::int32_t& max1,
                    std::int32_t& min1, std::int32_t& max2, std::int32_t& min2) {
  using Sample = std::conditional_t<kBytes == 1, std::uint8_t, std::int16_t>;
  constexpr int kLanes = 16 / kBytes;
  const std::uint8_t* p = block + from * kBytes * kChannels;
  const std::size_t bytes = std::size_t(to - from) * kBytes * kChannels;
  alignas(16) Sample hi[kLanes], lo[kLanes];
  std::size_t j = 0;
#if defined(__SSE2__)
  __m128i vhi = kBytes == 1 ? _mm_set1_epi8(0) : _mm_set1_epi16(INT16_MIN);
  __m128i vlo = kBytes == 1 ? _mm_set1_epi8(char(0xFF)) : _mm_set1_epi16(INT16_MAX);
  for (; j + 16 <= bytes; j += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + j));
    if constexpr (kBytes == 1) {
      vhi = _mm_max_epu8(vhi, v);
      vlo = _mm_min_epu8(vlo, v);
    } else {
      vhi = _mm_max_epi16(vhi, v);
      vlo = _mm_min_epi16(vlo, v);
    }
  }
  _mm_store_si128(reinterpret_cast<__m128i*>(hi), vhi);
  _mm_store_si128(reinterpret_cast<__m128i*>(lo), vlo);
#else
  for (int l = 0; l < kLanes; ++l) {
    hi[l] = std::numeric_limits<Sample>::min();
    lo[l] = std::numeric_limits<Sample>::max();
  }
#endif
  for (int l = 0; j < bytes; j += kBytes, ++l) {
    Sample v;
    std::memcpy(&v, p + j, sizeof v);
    hi[l] = std::max(hi[l], v);
    lo[l] = std::min(lo[l], v);
  }
  auto value = [](Sample s) { return kBytes == 1 ? std::int32_t(s) - 128 : std::int32_t(s); };
  for (int l = 0; l < kLanes; ++l) {
    if (hi[l] < lo[l]) continue;  // a lane the run never reached
    if (kChannels == 1 || l % 2 == 0) {
      max1 = std::max(max1, value(hi[l]));
      min1 = std::min(min1, value(lo[l]));
    } else {
      max2 = std::max(max2, value(hi[l]));
      min2 = std::min(min2, value(lo[l]));
    }
  }
}

using ExtremesFunction = void (*)(const std::uint8_t*, std::int64_t, std::int64_t, std::int32_t&, std::int32_t&,
                                  std::int32_t&, std::int32_t&);

// The summary pass: every frame once, a 32768-byte block at a time. A column holds the
// largest value above 0 and the smallest at or below 0 of its frames (the other extreme
// stays 0); frames past column 4095 fold into the last column.
int SummaryPass(ProgramState& state) {
  SoundDocument& doc = state.document;
  ViewState& view = state.view;
  const std::int64_t n = doc.sampleCount;
  const std::int64_t width = std::max<std::int64_t>(1, RoundToInt64(double(n) / kSummaryColumns));
  const std::int64_t step = std::max<std::int64_t>(1, n / 20);
  const std::int64_t framesPerBlock = kTransferBufferBytes / doc.blockAlign;
  const bool wide = doc.bitsPerSample != 8;
  const bool stereo = doc.channels == 2;
  const ExtremesFunction extremes = wide ? (stereo ? ColumnExtremes<2, 2> : ColumnExtremes<2, 1>)
                                         : (stereo ? ColumnExtremes<1, 2> : ColumnExtremes<1, 1>);
  const std::string progressText = MessageText(state, 2528) + " ";
  int percent = 0;
  std::int64_t nextProgress = 0;

  std::int64_t i = 0;
  std::int64_t block = 0;  // block 0 is already in the buffer
  while (i < n) {
    const std::int64_t blockFirst = block * framesPerBlock;
    const std::int64_t blockEnd = std::min(n, blockFirst + framesPerBlock);
    while (i < blockEnd) {
      if (i == nextProgress) {
        state.host->SetStatusLine(1, progressText + NumberText(percent) + " %");
        percent += 5;
        nextProgress += step;
      }
      const std::int64_t column = std::min<std::int64_t>(i / width, kSummaryColumns - 1);
      const std::int64_t columnEnd = column == kSummaryColumns - 1 ? n : (column + 1) * width;
      const std::int64_t to = std::min({blockEnd, columnEnd, nextProgress});
      const auto c = std::size_t(column);
      extremes(doc.transferBuffer.data(), i - blockFirst, to - blockFirst, view.summaryMax1[c], view.summaryMin1[c],
               view.summaryMax2[c], view.summaryMin2[c]);
      i = to;
    }
    if (i < n) {
      ++block;
      if (!LoadBlock(doc, block, true)) return 2014;
    }
  }
  return 0;
}

int ReadOpenedFile(ProgramState& state, const std::string& path) {
  SoundDocument& doc = state.document;
  ViewState& view = state.view;
  RiffFile& file = doc.file;
  auto fail = [&](int code) {
    file.Close();
    return code;
  };

  if (file.Descend(doc.riffChunk, nullptr, DescendMode::Next) != RiffStatus::Ok ||
      doc.riffChunk.id != FourCC("RIFF"))
    return fail(2008);
  if (doc.riffChunk.type != kWave) return fail(2009);
  doc.fmtChunk.id = FourCC("fmt ");
  if (file.Descend(doc.fmtChunk, &doc.riffChunk, DescendMode::FindChunk) != RiffStatus::Ok) return fail(2010);
  // Only a read error refuses the format: a file that ends inside it has no data chunk
  // after it either, which the search below reports.
  std::uint8_t formatBytes[18] = {};
  if (file.Read(formatBytes, sizeof formatBytes) < 0) return fail(2011);
  file.Ascend(doc.fmtChunk);
  doc.dataChunk.id = FourCC("data");
  if (file.Descend(doc.dataChunk, &doc.riffChunk, DescendMode::FindChunk) != RiffStatus::Ok) return fail(2012);
  const int result = doc.dataChunk.size == 0 ? 2017 : 0;

  const WaveFormatRecord record = WaveFormatRecord::FromBytes(formatBytes);
  // Only 8- and 16-bit mono or stereo sound can be shown and played faithfully.
  if (record.bitsPerSample != 8 && record.bitsPerSample != 16) {
    doc.refusedValue = record.bitsPerSample;
    return fail(kMessageUnsupportedSampleSize);
  }
  if (record.channels < 1 || record.channels > 2) {
    doc.refusedValue = record.channels;
    return fail(kMessageUnsupportedChannels);
  }
  FormatCodeFromHeader(record, doc.channels, doc.sampleRate, doc.bitsPerSample, doc.formatCode);
  doc.blockAlign = (doc.bitsPerSample == 8 ? 1 : 2) * doc.channels;
  doc.sampleCount = std::int32_t(std::min<std::int64_t>(INT32_MAX, doc.dataChunk.size / std::uint32_t(doc.blockAlign)));

  if (doc.channels == 1) {
    view.summaryScale8 = 1.0 / 16;
    view.summaryScale16 = 1.0 / 4096;
    if (view.showSummary) view.summaryZero1 = 16;
  } else {
    view.summaryScale8 = 1.0 / 32;
    view.summaryScale16 = 1.0 / 8192;
    if (view.showSummary) {
      view.summaryZero1 = 8;
      view.summaryZero2 = 24;
    }
  }
  doc.dataOffset = std::int32_t(file.Position());

  doc.transferBuffer.assign(kTransferBufferBytes, 0);
  if (!LoadBlock(doc, 0, true)) {
    doc.transferBuffer = {};
    return fail(2014);
  }
  for (auto* a : {&view.summaryMax1, &view.summaryMin1, &view.summaryMax2, &view.summaryMin2})
    std::fill(a->begin(), a->begin() + kSummaryColumns, 0);

  if (int failed = SummaryPass(state); failed != 0) {
    doc.transferBuffer = {};
    doc.cachedBlock = -1;
    return fail(failed);
  }

  const double s = doc.bitsPerSample == 8 ? view.summaryScale8 : view.summaryScale16;
  for (std::size_t c = 0; c < kSummaryColumns; ++c) {
    view.summaryMax1[c] = std::int32_t(RoundToInt64(view.summaryMax1[c] * s)) + view.summaryZero1;
    view.summaryMin1[c] = std::int32_t(RoundToInt64(view.summaryMin1[c] * s)) + view.summaryZero1;
    view.summaryMax2[c] = std::int32_t(RoundToInt64(view.summaryMax2[c] * s)) + view.summaryZero2;
    view.summaryMin2[c] = std::int32_t(RoundToInt64(view.summaryMin2[c] * s)) + view.summaryZero2;
  }
  doc.transferBuffer = {};
  doc.cachedBlock = -1;

  view.viewStart = 0;
  LoadView(state, 0, kViewFrames);
  doc.isOpen = true;
  state.host->EnableCommands();
  doc.documentName = path;
  return result;
}

int ReadWith(ProgramState& state, const std::string& name, bool opened) {
  state.host->SetWaitCursor(true);
  int result = opened ? ReadOpenedFile(state, name) : 2007;
  state.host->SetWaitCursor(false);
  return result;
}

}  // namespace

int ReadWaveFile(ProgramState& state, const std::string& path) {
  return ReadWith(state, path, state.document.file.OpenRead(path));
}

int ReadWaveMemory(ProgramState& state, std::span<const std::uint8_t> bytes, const std::string& name) {
  return ReadWith(state, name, state.document.file.OpenMemory(bytes));
}

int LoadView(ProgramState& state, std::int32_t start, std::int32_t count) {
  SoundDocument& doc = state.document;
  ViewState& view = state.view;
  count = std::clamp(count, 0, kViewFrames);
  view.viewCount = count;
  std::fill(view.rows1.begin(), view.rows1.begin() + count, view.baseZero1);
  std::fill(view.rows2.begin(), view.rows2.begin() + count, view.baseZero2);
  if (doc.blockAlign <= 0) {
    view.viewCount = 0;
    return 0;
  }
  const std::int64_t startByte = std::int64_t(start) * doc.blockAlign;
  doc.file.Seek(std::int64_t(doc.dataOffset) + std::max<std::int64_t>(0, startByte));
  std::fill(doc.viewBuffer.begin(), doc.viewBuffer.end(), 0);
  std::int64_t wanted = std::int64_t(count) * doc.blockAlign;
  const std::int64_t left = std::max<std::int64_t>(0, std::int64_t(doc.dataChunk.size) - startByte);
  if (left < wanted) {
    count = std::int32_t(left / doc.blockAlign);
    view.viewCount = count;
    wanted = left;
  }
  const std::int64_t got = doc.file.Read(doc.viewBuffer.data(), std::size_t(wanted));
  if (got < 0) return 2014;
  int result = 0;
  if (got < wanted) {
    count = std::int32_t(got / doc.blockAlign);
    view.viewCount = count;
    result = -count;
  }
  const double scale = doc.bitsPerSample == 8 ? view.scale8 : view.scale16;
  const std::uint8_t* p = doc.viewBuffer.data();
  const bool wide = doc.bitsPerSample != 8;
  for (std::int32_t f = 0; f < count; ++f, p += doc.blockAlign) {
    const auto i = std::size_t(f);
    view.values1[i] = wide ? Sample16(p) : std::int32_t(p[0]) - 128;
    view.rows1[i] = view.baseZero1 - std::int32_t(RoundToInt64(view.values1[i] * scale));
    if (doc.channels == 2) {
      view.values2[i] = wide ? Sample16(p + 2) : std::int32_t(p[1]) - 128;
      view.rows2[i] = view.baseZero2 - std::int32_t(RoundToInt64(view.values2[i] * scale));
    }
  }
  return result;
}

bool ReadDataByte(ProgramState& state, std::int64_t position, std::uint8_t& byte) {
  SoundDocument& doc = state.document;
  if (doc.transferBuffer.size() != std::size_t(kTransferBufferBytes)) doc.transferBuffer.assign(kTransferBufferBytes, 0);
  const std::int64_t k = position / kTransferBufferBytes;
  if (k != doc.cachedBlock && !LoadBlock(doc, k, false)) return false;
  byte = doc.transferBuffer[std::size_t(position % kTransferBufferBytes)];
  return true;
}

bool ReadFrame(ProgramState& state, std::int64_t frame, std::int32_t& value1, std::int32_t& value2) {
  const SoundDocument& doc = state.document;
  const std::int64_t q = frame * doc.blockAlign;
  std::uint8_t b[4];
  const int bytes = doc.bitsPerSample == 8 ? 1 : 2;
  for (int j = 0; j < bytes * (doc.channels == 2 ? 2 : 1); ++j)
    if (!ReadDataByte(state, q + j, b[j])) return false;
  value1 = bytes == 1 ? std::int32_t(b[0]) - 128 : Sample16(b);
  if (doc.channels == 2) value2 = bytes == 1 ? std::int32_t(b[1]) - 128 : Sample16(b + 2);
  return true;
}

}  // namespace tarvelo
