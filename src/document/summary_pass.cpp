#include "document/summary_pass.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarvelo {

namespace {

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

constexpr std::int64_t kSegmentBytes = 256 * 1024;  // fits a core's own cache while it is folded
constexpr std::int64_t kThreadedFromBytes = 8 << 20;
constexpr int kMostThreads = 8;

}  // namespace

void FoldFrames(const SummaryShape& shape, const std::uint8_t* bytes, std::int64_t first, std::int64_t last,
                SummaryExtremes& into) {
  const ExtremesFunction extremes = shape.wide ? (shape.stereo ? ColumnExtremes<2, 2> : ColumnExtremes<2, 1>)
                                               : (shape.stereo ? ColumnExtremes<1, 2> : ColumnExtremes<1, 1>);
  for (std::int64_t i = first; i < last;) {
    const std::int64_t column = std::min<std::int64_t>(i / shape.width, kSummaryColumns - 1);
    const std::int64_t columnEnd = column == kSummaryColumns - 1 ? shape.frames : (column + 1) * shape.width;
    const std::int64_t to = std::min(last, columnEnd);
    const auto c = std::size_t(column);
    extremes(bytes, i - first, to - first, into.max1[c], into.min1[c], into.max2[c], into.min2[c]);
    i = to;
  }
}

SummaryReading DefaultSummaryReading(const SummaryShape& shape) {
  SummaryReading reading;
  reading.segmentFrames = kSegmentBytes / shape.blockAlign;
  const unsigned cores = std::thread::hardware_concurrency();
  if (shape.frames * shape.blockAlign >= kThreadedFromBytes && cores > 1)
    reading.threads = int(std::min<unsigned>(cores, kMostThreads));
  return reading;
}

int ReadSummary(const RiffFile& file, std::int64_t dataOffset, const SummaryShape& shape,
                const SummaryReading& reading, const std::function<void(std::int64_t)>& progress,
                SummaryExtremes& into) {
  const std::int64_t n = shape.frames;
  const std::int64_t segmentFrames = std::max<std::int64_t>(1, reading.segmentFrames);
  const std::int64_t segments = (n + segmentFrames - 1) / segmentFrames;
  if (segments == 0) return 0;
  const int threads = int(std::clamp<std::int64_t>(reading.threads, 1, std::min<std::int64_t>(segments, 64)));

  std::vector<SummaryExtremes> partial(static_cast<std::size_t>(threads));
  std::atomic<std::int64_t> nextSegment{0};
  std::atomic<bool> stop{false};  // a segment failed: the others need not be read
  std::mutex lock;
  std::condition_variable changed;
  std::vector<char> done(std::size_t(segments), 0);
  bool failed = false;  // under lock

  // Takes the next segment not yet taken; true while there was one and it was read whole.
  auto readOne = [&](std::vector<std::uint8_t>& buffer, SummaryExtremes& extremes) {
    const std::int64_t k = nextSegment.fetch_add(1);
    if (k >= segments || stop.load()) return false;
    const std::int64_t first = k * segmentFrames;
    const std::int64_t last = std::min(n, first + segmentFrames);
    const std::int64_t bytes = (last - first) * shape.blockAlign;
    const bool whole = file.ReadAt(dataOffset + first * shape.blockAlign, buffer.data(), std::size_t(bytes)) == bytes;
    if (whole) FoldFrames(shape, buffer.data(), first, last, extremes);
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

  std::vector<std::thread> pool;
  if (threads > 1) {
    try {
      for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
          std::vector<std::uint8_t> buffer(std::size_t(segmentFrames * shape.blockAlign));
          while (readOne(buffer, partial[std::size_t(t)])) {
          }
        });
    } catch (const std::system_error&) {
      // Fewer threads than asked: those started share the work; with none this thread reads.
    }
  }
  if (pool.empty()) {
    std::vector<std::uint8_t> buffer(std::size_t(segmentFrames * shape.blockAlign));
    for (std::int64_t k = 0; k < segments; ++k) {
      if (!readOne(buffer, partial[0])) break;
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
    for (auto& t : pool) t.join();
  }

  for (const SummaryExtremes& p : partial)
    for (std::size_t c = 0; c < kSummaryColumns; ++c) {
      into.max1[c] = std::max(into.max1[c], p.max1[c]);
      into.min1[c] = std::min(into.min1[c], p.min1[c]);
      into.max2[c] = std::max(into.max2[c], p.max2[c]);
      into.min2[c] = std::min(into.min2[c], p.min2[c]);
    }
  std::lock_guard<std::mutex> guard(lock);
  return failed ? 2014 : 0;
}

}  // namespace tarvelo
