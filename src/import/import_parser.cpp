#include "import/import_parser.h"

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>

#include "platform/line_reader.h"

namespace tarvelo {

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101;

// A plain decimal of 1 to 7 characters with an optional sign at p (8 readable bytes),
// converted without a branch per character. False sends the line to the full conversion,
// which gives the same value for every line accepted here.
inline bool ShortDecimal(const char* p, std::size_t length, std::int32_t& value) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);  // little-endian: p[0] in the low byte
  const int signBytes = p[0] == '-' || p[0] == '+';
  const int digits = int(length) - signBytes;
  if (digits <= 0) return false;
  // The digits right-aligned in eight characters, '0' before them.
  const int padBits = 8 * (8 - digits);
  std::uint64_t d = (word >> (8 * signBytes)) << padBits;
  d |= (kOnes * '0') & ((std::uint64_t{1} << padBits) - 1);
  const std::uint64_t high = kOnes * 0xF0;
  if ((d & high) != kOnes * 0x30 || ((d + kOnes * 0x06) & high) != kOnes * 0x30) return false;
  d = (d & (kOnes * 0x0F)) * 2561 >> 8;
  d = (d & 0x00FF00FF00FF00FF) * 6553601 >> 16;
  const auto magnitude = std::int32_t((d & 0x0000FFFF0000FFFF) * 42949672960001 >> 32);
  value = p[0] == '-' ? -magnitude : magnitude;
  return true;
}

// The line breaks among the 64 bytes at p, one bit per byte (p[0] lowest), and the line
// feeds among them.
inline void BreakMasks(const char* p, std::uint64_t& breaks, std::uint64_t& feeds) {
#if defined(__x86_64__)
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  std::uint64_t b = 0, f = 0;
  for (int i = 0; i < 4; ++i) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    const __m128i isFeed = _mm_cmpeq_epi8(v, lf);
    f |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(isFeed))) << (16 * i);
    b |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_or_si128(isFeed, _mm_cmpeq_epi8(v, cr))))) << (16 * i);
  }
  breaks = b;
  feeds = f;
#else
  breaks = feeds = 0;
  for (int i = 0; i < 64; ++i) {
    feeds |= std::uint64_t(p[i] == '\n') << i;
    breaks |= std::uint64_t(p[i] == '\n' || p[i] == '\r') << i;
  }
#endif
}

// Reads the text on from the end of job.text up to offset to, one block of the grid at a
// time, stopping at the end of the text; a failed read ends the text at its block's start.
void Fetch(ImportTextSource& source, const BlockGrid& grid, ImportJob& job, std::int64_t to) {
  std::int64_t at = job.base + std::int64_t(job.text.size());
  while (at < to && at < job.textEnd) {
    const std::int64_t pieceEnd = std::min(to, grid.EndOf(at));
    const auto want = std::size_t(pieceEnd - at);
    const std::size_t had = job.text.size();
    job.text.resize(had + want);
    const std::int64_t n = source.ReadAt(at, job.text.data() + had, want);
    if (n < 0) {
      job.text.resize(had);
      job.textEnd = std::min(at, grid.StartOf(at));
      job.failed = true;
      return;
    }
    job.text.resize(had + std::size_t(n));
    at += n;
    if (std::size_t(n) < want) {
      job.textEnd = at;
      return;
    }
  }
}

// Converts the short decimal lines from p on while they start before stop, into frames at
// out; returns where it stopped. The text has 72 readable bytes from every p up to safe.
// The ends of the lines come from a mask of the line breaks in 64 bytes, so each line's
// conversion waits for nothing but its own bytes. Locals only, so that the stores of the
// frames cannot be taken to change the text or the counters.
template <int kBytes, int kChannels>
const char* ShortLines(const char* p, const char* stop, const char* safe, std::uint8_t* __restrict& frames) {
  std::uint8_t* __restrict out = frames;
  while (p < stop && p <= safe) {
    std::uint64_t breaks, feeds;
    BreakMasks(p, breaks, feeds);
    const std::uint64_t returns = breaks & ~feeds;
    std::size_t at = 0;  // the current line's start in the window
    for (;;) {
      if (p + at >= stop) {
        frames = out;
        return p + at;
      }
      const std::uint64_t rest = breaks >> at;
      if (rest == 0) {
        if (at == 0) {  // a line of 64 bytes or more: the full conversion's
          frames = out;
          return p;
        }
        break;  // the line ends past the window: read the next one from its start
      }
      const auto length = std::size_t(std::countr_zero(rest));
      std::int32_t number;
      if (length == 0 || length > 7 || !ShortDecimal(p + at, length, number)) {
        frames = out;
        return p + at;
      }
      const std::size_t end = at + length;  // the break
      if (end >= 62) break;                 // its partner might lie past the window: read the next one
      const auto bits = std::uint32_t(number);
      for (int c = 0; c < kChannels; ++c) {
        if constexpr (kBytes == 1) {
          out[0] = std::uint8_t(bits + 128);
          out += 1;
        } else {
          out[0] = std::uint8_t(bits);
          out[1] = std::uint8_t(bits >> 8);
          out += 2;
        }
      }
      at = end + 1 + std::size_t((returns >> end) & (feeds >> (end + 1)) & 1);
    }
    p += at;
  }
  frames = out;
  return p;
}

// Converts the lines that start in the job's block, up to the first that is malformed or
// empty, into frames of the file's layout.
template <int kBytes, int kChannels>
void RunImportJob(ImportTextSource& source, const BlockGrid& grid, ImportJob& job) {
  constexpr int kFrame = kBytes * kChannels;
  constexpr std::int64_t kLookahead = 64;  // past the block: a break and a short line's read
  job.text.clear();
  job.textEnd = INT64_MAX;
  job.failed = false;
  job.lines = 0;
  job.ending = ImportJob::Ending::Block;
  job.breaksToEnd = job.allBreaks = false;
  job.base = job.start > 0 ? job.start - 1 : 0;
  job.text.reserve(std::size_t(job.end + kLookahead - job.base));
  Fetch(source, grid, job, job.end + kLookahead);
  const std::int64_t blockLines = (job.end - job.start) / 2 + 2;
  if (job.capacity < std::size_t(blockLines * kFrame)) {
    job.capacity = std::size_t(blockLines * kFrame);
    job.bytes.reset(new std::uint8_t[job.capacity]);  // pages are touched only as frames come
  }
  std::uint8_t* out = job.bytes.get();
  auto emit = [&](std::int32_t value) {
    const auto bits = std::uint32_t(value);
    for (int c = 0; c < kChannels; ++c) {
      if constexpr (kBytes == 1) {
        *out++ = std::uint8_t(bits + 128);
      } else {
        *out++ = std::uint8_t(bits);
        *out++ = std::uint8_t(bits >> 8);
      }
    }
    ++job.lines;
  };
  auto dataEnd = [&] { return job.base + std::int64_t(job.text.size()); };
  auto at = [&](std::int64_t offset) { return job.text[std::size_t(offset - job.base)]; };
  if (job.textEnd <= job.start) {
    job.ending = ImportJob::Ending::TextEnd;
    return;
  }
  {
    const std::int64_t stop = std::min(job.end, dataEnd());
    std::int64_t q = job.start;
    while (q < stop && IsLineBreak(at(q))) ++q;
    job.allBreaks = q == stop;
  }

  // The first line that starts in the block.
  std::int64_t p = job.start;
  if (job.start > 0) {
    const char before = at(job.start - 1);
    if (before == '\r') {
      if (job.start < dataEnd() && at(job.start) == '\n') p = job.start + 1;
    } else if (before != '\n') {
      // The block starts inside a line that an earlier block converts.
      const std::int64_t stop = std::min(job.end, dataEnd());
      std::int64_t q = job.start;
      while (q < stop && !IsLineBreak(at(q))) ++q;
      if (q == stop) {
        if (stop >= job.textEnd) job.ending = ImportJob::Ending::TextEnd;
        return;
      }
      p = q + 1;
      if (at(q) == '\r' && p < dataEnd() && at(p) == '\n') ++p;
    }
  }

  while (p < job.end) {
    if (p >= job.textEnd) {
      job.ending = ImportJob::Ending::TextEnd;
      return;
    }
    if (p + 72 <= dataEnd()) {
      const char* text = job.text.data();
      const char* from = text + (p - job.base);
      std::uint8_t* __restrict frames = out;
      const char* to =
          ShortLines<kBytes, kChannels>(from, text + (job.end - job.base), text + (dataEnd() - 72 - job.base), frames);
      job.lines += (frames - out) / kFrame;
      out = frames;
      p += to - from;
      if (p >= job.end) break;
      if (to != from) continue;
    }
    // The line's end, reading on past the block when it runs on.
    std::int64_t q = p;
    for (;;) {
      const std::int64_t stop = dataEnd();
      if (q < stop) {
        const char* from = job.text.data() + (q - job.base);
        const char* to = job.text.data() + (stop - job.base);
        const char* c = from;
        while (c != to && !IsLineBreak(*c)) ++c;
        q += c - from;
      }
      if (q < dataEnd() || q >= job.textEnd || q - p > std::int64_t(kImportMaxLineBytes)) break;
      Fetch(source, grid, job, grid.EndOf(q));
    }
    if (q - p > std::int64_t(kImportMaxLineBytes)) {
      job.ending = ImportJob::Ending::Malformed;
      return;
    }
    if (q == p) {
      job.ending = ImportJob::Ending::EmptyLine;
      const std::int64_t stop = std::min(job.end, dataEnd());
      std::int64_t r = p;
      while (r < stop && IsLineBreak(at(r))) ++r;
      job.breaksToEnd = r == stop;
      return;
    }
    const auto value = ConvertImportLine({job.text.data() + (p - job.base), std::size_t(q - p)});
    if (!value) {
      job.ending = ImportJob::Ending::Malformed;
      return;
    }
    emit(*value);
    if (q >= job.textEnd) {
      job.ending = ImportJob::Ending::TextEnd;
      return;
    }
    p = q + 1;
    if (at(q) == '\r') {
      if (p == dataEnd()) Fetch(source, grid, job, p + 1);
      if (p < dataEnd() && at(p) == '\n') ++p;
    }
  }
}

}  // namespace

ImportJobFunction ImportJobFor(std::int32_t bytesPerSample, std::int32_t channels) {
  if (bytesPerSample == 1) return channels == 1 ? RunImportJob<1, 1> : RunImportJob<1, 2>;
  return channels == 1 ? RunImportJob<2, 1> : RunImportJob<2, 2>;
}

}  // namespace tarvelo
