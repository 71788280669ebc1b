#include "document/summary_pass.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "document/number_text.h"
#include "platform/worker_pool.h"
#include "program/message_numbers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarvelo {

namespace {

// The extremes of frames [from, to) of one block, as sample values, for one column. The
// samples are folded 16 bytes at a time, lane by lane; in stereo the lanes alternate
// between the channels, since every run starts on a frame and 16 bytes hold whole frames.
template <int kBytes, int kChannels>
void RunExtremes(const std::uint8_t* block, std::int64_t from, std::int64_t to, std::int32_t& max1, std::int32_t& min1,
                 std::int32_t& max2, std::int32_t& min2) {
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

ExtremesFunction ExtremesFor(const FrameFormat& format) {
  const bool wide = format.bitsPerSample != 8, stereo = format.channels == 2;
  return wide ? (stereo ? RunExtremes<2, 2> : RunExtremes<2, 1>) : (stereo ? RunExtremes<1, 2> : RunExtremes<1, 1>);
}

constexpr std::int64_t kSegmentBytes = 256 * 1024;  // fits a core's own cache while it is folded
constexpr std::int64_t kThreadedFromBytes = 8 << 20;
// Ranges up to this many frames are read whole rather than through the levels.
constexpr std::int64_t kDirectFrames = 16384;
constexpr std::int64_t kDirectPieceBytes = 64 * 1024;  // read at a time when they are

// Entry k of a level: block k / (2 x channels), channel (k / 2) % channels, min then max.
inline std::int32_t Entry(const SummaryLevel& level, std::size_t k) {
  return level.wide.empty() ? std::int32_t(level.narrow[k]) : std::int32_t(level.wide[k]);
}

void Store(SummaryLevel& level, std::size_t k, std::int32_t value) {
  if (level.wide.empty())
    level.narrow[k] = std::int8_t(value);
  else
    level.wide[k] = std::int16_t(value);
}

// Widens `into` by blocks [from, to) of one level.
void FoldBlocks(const SummaryLevel& level, int channels, std::int64_t from, std::int64_t to, ColumnExtremes& into) {
  for (std::int64_t b = from; b < to; ++b) {
    const std::size_t k = std::size_t(b) * std::size_t(2 * channels);
    into.min1 = std::min(into.min1, Entry(level, k));
    into.max1 = std::max(into.max1, Entry(level, k + 1));
    if (channels == 2) {
      into.min2 = std::min(into.min2, Entry(level, k + 2));
      into.max2 = std::max(into.max2, Entry(level, k + 3));
    }
  }
}

void FoldValues(const std::int32_t* values, int channels, std::int64_t frames, ColumnExtremes& into) {
  for (std::int64_t f = 0; f < frames; ++f) {
    const std::int32_t* v = values + f * channels;
    into.min1 = std::min(into.min1, v[0]);
    into.max1 = std::max(into.max1, v[0]);
    if (channels == 2) {
      into.min2 = std::min(into.min2, v[1]);
      into.max2 = std::max(into.max2, v[1]);
    }
  }
}

// Reads frames base block by base block and keeps the last block, so that the two columns
// that meet inside a block read it once.
class BlockReader {
 public:
  explicit BlockReader(const FrameSource& source) : source_(source), extremes_(ExtremesFor(source.Format())) {}
  // Widens `into` by frames [from, to); false on a read error.
  bool Fold(std::int64_t from, std::int64_t to, ColumnExtremes& into) {
    while (from < to) {
      const std::int64_t block = from / kSummaryBaseFrames, start = block * kSummaryBaseFrames;
      if (block != block_) {
        const std::int64_t got = source_.ReadBytes(start * source_.Format().blockAlign, bytes_, sizeof bytes_);
        if (got < 0) return false;
        block_ = block;
        frames_ = got / source_.Format().blockAlign;
      }
      const std::int64_t end = std::min({to, start + kSummaryBaseFrames, start + frames_});
      if (end > from) extremes_(bytes_, from - start, end - start, into.max1, into.min1, into.max2, into.min2);
      if (end < std::min(to, start + kSummaryBaseFrames)) return true;  // the file ends here
      from = start + kSummaryBaseFrames;
    }
    return true;
  }

 private:
  const FrameSource& source_;
  ExtremesFunction extremes_;
  std::int64_t block_ = -1, frames_ = 0;
  std::uint8_t bytes_[4 * kSummaryBaseFrames];
};

// Widens `into` by base blocks [lo, hi), each level taking what lies between the aligned
// blocks of the next.
void FoldLevels(const FrameSummary& summary, std::int64_t lo, std::int64_t hi, ColumnExtremes& into) {
  for (std::size_t l = 0; lo < hi; ++l) {
    const SummaryLevel& level = summary.levels[l];
    if (l + 1 == summary.levels.size()) {
      FoldBlocks(level, summary.channels, lo, hi, into);
      return;
    }
    const std::int64_t upLo = (lo + kSummaryLevelGrowth - 1) / kSummaryLevelGrowth;
    const std::int64_t upHi = hi == level.blocks ? summary.levels[l + 1].blocks : hi / kSummaryLevelGrowth;
    if (upLo >= upHi) {
      FoldBlocks(level, summary.channels, lo, hi, into);
      return;
    }
    FoldBlocks(level, summary.channels, lo, upLo * kSummaryLevelGrowth, into);
    FoldBlocks(level, summary.channels, std::min(hi, upHi * kSummaryLevelGrowth), hi, into);
    lo = upLo;
    hi = upHi;
  }
}

// Columns from the raw bytes of their frames, read in pieces and folded 16 bytes at a time.
bool DirectColumns(const FrameSource& source, std::span<const std::int64_t> edges, std::span<ColumnExtremes> columns) {
  const FrameFormat& format = source.Format();
  const ExtremesFunction extremes = ExtremesFor(format);
  const std::int64_t from = edges.front(), to = edges.back();
  // Pieces that stay in a core's cache, through one buffer that is not cleared first (a
  // whole megabyte was, and its first touch cost more than reading the frames into it).
  const std::int64_t pieceFrames = kDirectPieceBytes / format.blockAlign;
  const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(
      std::size_t(std::min(to - from, pieceFrames) * format.blockAlign));
  std::size_t first = 0;  // the first column that may reach into the piece
  for (std::int64_t p0 = from; p0 < to; p0 += pieceFrames) {
    const std::int64_t p1 = std::min(to, p0 + pieceFrames);
    const std::int64_t got =
        source.ReadBytes(p0 * format.blockAlign, buffer.get(), std::size_t((p1 - p0) * format.blockAlign));
    if (got < 0) return false;
    const std::int64_t end = p0 + got / format.blockAlign;
    while (first < columns.size() && edges[first + 1] <= p0) ++first;
    for (std::size_t c = first; c < columns.size() && edges[c] < end; ++c) {
      const std::int64_t a = std::max(edges[c], p0), b = std::min(edges[c + 1], end);
      ColumnExtremes& e = columns[c];
      if (b > a) extremes(buffer.get(), a - p0, b - p0, e.max1, e.min1, e.max2, e.min2);
    }
    if (end < p1) break;  // the file ends here
  }
  return true;
}

}  // namespace

SummaryShape StripShape(const FrameFormat& format) {
  SummaryShape shape;
  shape.frames = format.frames;
  shape.width = std::max<std::int64_t>(1, RoundToInt64(double(format.frames) / kSummaryColumns));
  shape.blockAlign = format.blockAlign;
  shape.wide = format.bitsPerSample != 8;
  shape.stereo = format.channels == 2;
  return shape;
}

FrameSummary EmptySummary(const FrameFormat& format) {
  FrameSummary summary;
  summary.channels = format.channels;
  summary.frames = format.frames;
  const bool wide = format.bitsPerSample != 8;
  std::int64_t blockFrames = kSummaryBaseFrames;
  for (;;) {
    SummaryLevel level;
    level.blockFrames = blockFrames;
    level.blocks = (format.frames + blockFrames - 1) / blockFrames;
    const std::size_t entries = std::size_t(level.blocks) * std::size_t(2 * format.channels);
    // Empty blocks: min above max.
    if (wide) {
      level.wide.resize(entries);
      for (std::size_t k = 0; k < entries; ++k) level.wide[k] = k % 2 == 0 ? INT16_MAX : INT16_MIN;
    } else {
      level.narrow.resize(entries);
      for (std::size_t k = 0; k < entries; ++k) level.narrow[k] = k % 2 == 0 ? INT8_MAX : INT8_MIN;
    }
    summary.levels.push_back(std::move(level));
    if (summary.levels.back().blocks <= 1) break;
    blockFrames *= kSummaryLevelGrowth;
  }
  return summary;
}

void StoreBaseBlocks(const FrameFormat& format, const std::uint8_t* bytes, std::int64_t first, std::int64_t last,
                     FrameSummary& summary) {
  const ExtremesFunction extremes = ExtremesFor(format);
  SummaryLevel& base = summary.levels[0];
  for (std::int64_t i = first; i < last; i += kSummaryBaseFrames) {
    const std::int64_t to = std::min(last, i + kSummaryBaseFrames);
    std::int32_t max1 = INT32_MIN, min1 = INT32_MAX, max2 = INT32_MIN, min2 = INT32_MAX;
    extremes(bytes, i - first, to - first, max1, min1, max2, min2);
    const std::size_t k = std::size_t(i / kSummaryBaseFrames) * std::size_t(2 * format.channels);
    Store(base, k, min1);
    Store(base, k + 1, max1);
    if (format.channels == 2) {
      Store(base, k + 2, min2);
      Store(base, k + 3, max2);
    }
  }
}

void FinishSummary(FrameSummary& summary) {
  const int channels = summary.channels;
  for (std::size_t l = 1; l < summary.levels.size(); ++l) {
    const SummaryLevel& finer = summary.levels[l - 1];
    SummaryLevel& level = summary.levels[l];
    for (std::int64_t b = 0; b < level.blocks; ++b) {
      ColumnExtremes e;
      FoldBlocks(finer, channels, b * kSummaryLevelGrowth, std::min(finer.blocks, (b + 1) * kSummaryLevelGrowth), e);
      const std::size_t k = std::size_t(b) * std::size_t(2 * channels);
      // An empty block stays as it was made: the narrow types cannot hold INT32 bounds.
      if (!e.Empty()) {
        Store(level, k, e.min1);
        Store(level, k + 1, e.max1);
      }
      if (channels == 2 && e.min2 <= e.max2) {
        Store(level, k + 2, e.min2);
        Store(level, k + 3, e.max2);
      }
    }
  }
}

std::int64_t SummaryBytes(const FrameSummary& summary) {
  std::int64_t bytes = 0;
  for (const SummaryLevel& level : summary.levels)
    bytes += std::int64_t(level.narrow.size() + level.wide.size() * sizeof(std::int16_t));
  return bytes;
}

bool ColumnRangeExtremes(const FrameSource& source, const FrameSummary& summary, std::span<const std::int64_t> edges,
                         std::span<ColumnExtremes> columns, ColumnEdges exactness) {
  for (ColumnExtremes& c : columns) c = ColumnExtremes{};
  if (edges.size() < 2) return true;
  const std::int64_t from = edges.front(), to = edges.back();
  // Columns narrower than a base block on average: their frames, read once.
  if (to - from <= kDirectFrames || to - from < std::int64_t(columns.size()) * kSummaryBaseFrames)
    return DirectColumns(source, edges, columns);
  const std::int64_t baseBlocks = summary.levels.empty() ? 0 : summary.levels[0].blocks;
  BlockReader frames(source);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const std::int64_t a = edges[c], b = edges[c + 1];
    if (b <= a) continue;
    // Whole base blocks lo..hi-1 from the levels; the last block counts whole when the range
    // reaches the end of the sound.
    if (exactness == ColumnEdges::OfBlocks) {
      // The blocks the column touches, whole.
      FoldLevels(summary, a / kSummaryBaseFrames,
                 std::min(baseBlocks, (b + kSummaryBaseFrames - 1) / kSummaryBaseFrames), columns[c]);
      continue;
    }
    const std::int64_t lo = (a + kSummaryBaseFrames - 1) / kSummaryBaseFrames;
    const std::int64_t hi = b >= summary.frames ? baseBlocks : b / kSummaryBaseFrames;
    if (lo >= hi) {
      if (!frames.Fold(a, b, columns[c])) return false;
      continue;
    }
    if (!frames.Fold(a, lo * kSummaryBaseFrames, columns[c])) return false;
    FoldLevels(summary, lo, hi, columns[c]);
    if (!frames.Fold(std::min(b, hi * kSummaryBaseFrames), b, columns[c])) return false;
  }
  return true;
}

bool QueryColumns(const FrameSource& source, const FrameSummary& summary, std::int64_t first, std::int64_t count,
                  std::span<ColumnExtremes> columns, ColumnEdges exactness) {
  const std::int64_t frames = summary.frames;
  const auto w = std::int64_t(columns.size());
  first = std::clamp<std::int64_t>(first, 0, frames);
  count = std::clamp<std::int64_t>(count, 0, frames - first);
  std::vector<std::int64_t> edges(std::size_t(w + 1));
  for (std::int64_t c = 0; c <= w; ++c) edges[std::size_t(c)] = first + std::int64_t(double(count) * c / w);
  // A column narrower than a frame shows the frame it lies on: its range grows to one frame,
  // so edges stop ascending; such columns are read one by one.
  bool narrow = false;
  for (std::int64_t c = 0; c < w; ++c) narrow = narrow || edges[std::size_t(c)] == edges[std::size_t(c + 1)];
  if (!narrow) return ColumnRangeExtremes(source, summary, edges, columns, exactness);
  const int channels = source.Format().channels;
  std::vector<std::int32_t> values(std::size_t(std::max<std::int64_t>(count, 0) * channels));
  const std::int64_t got = source.ReadFrames(first, count, values.data());
  if (got < 0) return false;
  for (std::int64_t c = 0; c < w; ++c) {
    ColumnExtremes& e = columns[std::size_t(c)];
    e = ColumnExtremes{};
    const std::int64_t a = edges[std::size_t(c)] - first;
    const std::int64_t b = std::min(std::max(a + 1, edges[std::size_t(c + 1)] - first), got);
    if (b > a) FoldValues(values.data() + a * channels, channels, b - a, e);
  }
  return true;
}

SummaryReading DefaultSummaryReading(const FrameFormat& format) {
  SummaryReading reading;
  // Read on one thread, a short sound goes through a smaller buffer, touched for the first
  // time in fewer pages.
  reading.segmentFrames = kDirectPieceBytes / format.blockAlign;
  if (format.frames * format.blockAlign >= kThreadedFromBytes) {
    reading.segmentFrames = kSegmentBytes / format.blockAlign;
    const std::int64_t segments = (format.frames + reading.segmentFrames - 1) / reading.segmentFrames;
    reading.threads = std::max(1, int(WorkerPool::WorkersFor(segments)));
  }
  return reading;
}

int ReadSummary(const FrameSource& source, const SummaryReading& reading,
                const std::function<void(std::int64_t)>& progress, FrameSummary& into) {
  const FrameFormat& format = source.Format();
  into = EmptySummary(format);
  const std::int64_t n = format.frames;
  // Whole base blocks a segment, so that each thread stores blocks of its own.
  const std::int64_t segmentFrames = (std::max<std::int64_t>(1, reading.segmentFrames) + kSummaryBaseFrames - 1) /
                                     kSummaryBaseFrames * kSummaryBaseFrames;
  const std::int64_t segments = (n + segmentFrames - 1) / segmentFrames;
  if (segments == 0) return 0;
  const int threads = int(std::clamp<std::int64_t>(reading.threads, 1, std::min<std::int64_t>(segments, 64)));

  std::atomic<std::int64_t> nextSegment{0};
  std::atomic<bool> stop{false};  // a segment failed: the others need not be read
  std::mutex lock;
  std::condition_variable changed;
  std::vector<char> done(std::size_t(segments), 0);
  bool failed = false;  // under lock

  // Takes the next segment not yet taken; true while there was one and it was read whole.
  auto readOne = [&](std::vector<std::uint8_t>& buffer) {
    const std::int64_t k = nextSegment.fetch_add(1);
    if (k >= segments || stop.load()) return false;
    const std::int64_t first = k * segmentFrames;
    const std::int64_t last = std::min(n, first + segmentFrames);
    const std::int64_t bytes = (last - first) * format.blockAlign;
    const bool whole = source.ReadBytes(first * format.blockAlign, buffer.data(), std::size_t(bytes)) == bytes;
    if (whole) StoreBaseBlocks(format, buffer.data(), first, last, into);
    {
      std::lock_guard<std::mutex> guard(lock);
      if (whole) {
        done[std::size_t(k)] = 1;
      } else {
        failed = true;
        stop = true;
      }
    }
    changed.notify_all();
    return whole;
  };

  WorkerPool pool;
  // Fewer threads than asked: those started share the work; with none this thread reads.
  if (threads > 1)
    pool.Start(unsigned(threads), [&] {
      std::vector<std::uint8_t> buffer(std::size_t(segmentFrames * format.blockAlign));
      while (readOne(buffer)) {
      }
    });
  if (pool.Started() == 0) {
    std::vector<std::uint8_t> buffer(std::size_t(segmentFrames * format.blockAlign));
    for (std::int64_t k = 0; k < segments; ++k) {
      if (!readOne(buffer)) break;
      progress(std::min(n, (k + 1) * segmentFrames));
    }
  } else {
    std::int64_t prefix = 0;
    std::unique_lock<std::mutex> guard(lock);
    while (prefix < segments && !failed) {
      changed.wait(guard, [&] { return failed || done[std::size_t(prefix)] != 0; });
      const std::int64_t before = prefix;
      while (prefix < segments && done[std::size_t(prefix)] != 0) ++prefix;
      if (prefix > before && !failed) {
        guard.unlock();
        progress(std::min(n, prefix * segmentFrames));
        guard.lock();
      }
    }
    guard.unlock();
    pool.Dismiss();  // every segment is done
  }
  std::lock_guard<std::mutex> guard(lock);
  if (failed) return kMessageReadFailed;
  FinishSummary(into);
  return 0;
}

bool StripExtremes(const FrameSource& source, const FrameSummary& summary, SummaryExtremes& into) {
  into = SummaryExtremes{};
  const SummaryShape shape = StripShape(source.Format());
  std::array<std::int64_t, kSummaryColumns + 1> edges;
  for (std::int64_t c = 0; c < kSummaryColumns; ++c) edges[std::size_t(c)] = std::min(shape.frames, c * shape.width);
  edges[kSummaryColumns] = shape.frames;  // frames past the last column fold into it
  std::vector<ColumnExtremes> columns(kSummaryColumns);
  if (!ColumnRangeExtremes(source, summary, edges, columns, ColumnEdges::Exact)) return false;
  for (std::size_t c = 0; c < kSummaryColumns; ++c) {
    const ColumnExtremes& e = columns[c];
    if (e.Empty()) continue;
    // The strip's rule: a column starts at 0 0.
    into.max1[c] = std::max(0, e.max1);
    into.min1[c] = std::min(0, e.min1);
    if (shape.stereo) {
      into.max2[c] = std::max(0, e.max2);
      into.min2[c] = std::min(0, e.min2);
    }
  }
  return true;
}

}  // namespace tarvelo
