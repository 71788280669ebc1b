#include "import/text_import.h"

#include <sys/stat.h>
#if defined(__x86_64__)
#include <emmintrin.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <memory>

#include "program/program_state.h"
#include "document/buffered_sample_writer.h"
#include "platform/worker_pool.h"
#include "document/document.h"
#include "document/number_text.h"
#include "document/wave_writer.h"
#include "platform/file_reading.h"

namespace tarvelo {

namespace {

constexpr std::size_t kFileBlockBytes = 1 << 20;
// A text shorter than this is converted faster than threads start.
constexpr std::int64_t kBytesForWorkers = std::int64_t(4) << 20;
// Each worker holds about two blocks of text and frames at a time.

int DigitValue(char c, int base) {
  if (c >= '0' && c <= '9') return c - '0';
  if (base == 16) {
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  }
  return -1;
}

constexpr std::uint64_t kOnes = 0x0101010101010101;

// The bytes of x that are 0, as their high bits; exact up to the lowest such byte.
inline std::uint64_t ZeroBytes(std::uint64_t x) { return (x - kOnes) & ~x & (kOnes * 0x80); }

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

// The end of a file that failed on its way: sizes fixed, closed, not read back and no
// numbered message (the caller has shown its own).
void CloseUnfinishedFile(ProgramState& state) {
  SoundDocument& doc = state.document;
  if (!doc.file.IsOpen()) return;
  if (doc.dataChunk.dirty) doc.file.Ascend(doc.dataChunk);
  if (doc.riffChunk.dirty) doc.file.Ascend(doc.riffChunk);
  doc.file.Close();
}

}  // namespace

MemoryTextSource::MemoryTextSource(std::string_view text) : text_(text) {
  if (text_.starts_with(kUtf8ByteOrderMark)) text_.remove_prefix(kUtf8ByteOrderMark.size());
}

std::string_view MemoryTextSource::NextBlock() {
  if (given_) return {};
  given_ = true;
  return text_;
}

FileTextSource::~FileTextSource() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileTextSource::Open(const std::string& path) {
  if (fd_ >= 0) ::close(fd_);
  struct stat info {};
  fd_ = OpenForReading(path, &info);
  failed_ = false;
  first_ = true;
  regular_ = false;
  skip_ = 0;
  size_ = 0;
  if (fd_ < 0) return false;
  regular_ = S_ISREG(info.st_mode);
  if (regular_) {
    char head[3];
    if (::pread(fd_, head, sizeof head, 0) == 3 && std::string_view(head, 3) == kUtf8ByteOrderMark) skip_ = 3;
    size_ = std::int64_t(info.st_size) - std::int64_t(skip_);
  }
  buffer_.resize(kFileBlockBytes);
  return true;
}

std::string_view FileTextSource::NextBlock() {
  if (fd_ < 0 || failed_) return {};
  const ssize_t n = ReadSome(fd_, buffer_.data(), buffer_.size());
  if (n < 0) {
    failed_ = true;
    return {};
  }
  std::string_view block(buffer_.data(), std::size_t(n));
  if (first_) {
    first_ = false;
    if (block.starts_with(kUtf8ByteOrderMark)) block.remove_prefix(kUtf8ByteOrderMark.size());
  }
  return block;
}

std::int64_t FileTextSource::ReadAt(std::int64_t offset, char* out, std::size_t size) {
  return ReadFileAt(fd_, offset + std::int64_t(skip_), out, size);
}

std::optional<std::int32_t> ConvertImportLine(std::string_view line) {
  if (line == "0,00E+00") return 0;  // the one scientific form some programs write for zero
  const std::size_t n = line.size();
  std::size_t i = 0;
  while (i < n && line[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
  int base = 10;
  if (i < n && (line[i] == '$' || line[i] == 'x')) {
    base = 16;
    ++i;
  } else if (i + 1 < n && line[i] == '0' && line[i + 1] == 'x') {
    base = 16;
    i += 2;
  }
  if (i == n) return std::nullopt;
  std::int64_t magnitude = 0;
  for (; i < n; ++i) {
    const int digit = DigitValue(line[i], base);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * base + digit;
    if (magnitude > (std::int64_t{1} << 31)) return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) return std::nullopt;
  return std::int32_t(value);
}

bool ImportLineReader::Next(std::optional<std::int32_t>& value) {
  if (pendingEmpty_ > 0) {
    --pendingEmpty_;
    value.reset();
    return true;
  }
  if (haveAfter_) {
    haveAfter_ = false;
    value = after_;
    return true;
  }
  std::string_view line;
  if (!lines_.Next(line)) return false;
  auto convert = [&] { return lines_.TooLong() ? std::nullopt : ConvertImportLine(line); };
  if (!line.empty() || lines_.TooLong()) {
    value = convert();
    return true;
  }
  // An empty line: a line only when some other line follows it.
  std::int64_t empty = 1;
  for (;;) {
    if (!lines_.Next(line)) return false;
    if (!line.empty() || lines_.TooLong()) break;
    ++empty;
  }
  after_ = convert();
  haveAfter_ = true;
  pendingEmpty_ = empty - 1;
  value.reset();
  return true;
}

namespace {

// The grid of blocks a text is read in: the first holds first bytes, each later one size.
struct BlockGrid {
  std::int64_t first, size;
  std::int64_t Start(std::int64_t k) const { return k == 0 ? 0 : first + (k - 1) * size; }
  // The end of the block that holds offset.
  std::int64_t EndOf(std::int64_t offset) const {
    return offset < first ? first : first + ((offset - first) / size + 1) * size;
  }
  std::int64_t StartOf(std::int64_t offset) const { return EndOf(offset) - (offset < first ? first : size); }
};

// Bytes of the text whose growth leaves the new bytes unwritten: they are read into at once.
class TextBytes {
 public:
  char* data() { return data_.get(); }
  const char* data() const { return data_.get(); }
  std::size_t size() const { return size_; }
  void clear() { size_ = 0; }
  void reserve(std::size_t n) {
    if (n > capacity_) Grow(n);
  }
  void resize(std::size_t n) {
    if (n > capacity_) Grow(std::max(n, 2 * capacity_));
    size_ = n;
  }
  char operator[](std::size_t i) const { return data_[i]; }

 private:
  void Grow(std::size_t capacity) {
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (size_ > 0) std::memcpy(grown.get(), data_.get(), size_);
    data_ = std::move(grown);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0, capacity_ = 0;
};

// One block of the text and what became of the lines that start in it.
struct ImportJob {
  enum class Ending {
    Block,      // the lines starting in the block are all converted
    TextEnd,    // the text ends in the block (a read failure when failed)
    Malformed,  // the line after the converted ones is malformed
    EmptyLine,  // the line after the converted ones is empty
  };
  std::int64_t start = 0, end = 0;  // the block's offsets in the text
  std::int64_t base = 0;            // the text offset of text[0]
  TextBytes text;
  std::int64_t textEnd = INT64_MAX;  // where the text ends, when that was reached
  bool failed = false;               // the text ends at textEnd because a read failed there
  std::unique_ptr<std::uint8_t[]> bytes;
  std::size_t capacity = 0;
  std::int64_t lines = 0;  // converted lines, whose frames are in bytes
  Ending ending = Ending::Block;
  bool breaksToEnd = false;  // EmptyLine: nothing but line breaks follows to the block's end
  bool allBreaks = false;    // the block holds nothing but line breaks
};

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
      if (end >= 62) break;  // its partner might lie past the window: read the next one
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
      const char* to = ShortLines<kBytes, kChannels>(from, text + (job.end - job.base),
                                                     text + (dataEnd() - 72 - job.base), frames);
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

using ImportJobFunction = void (*)(ImportTextSource&, const BlockGrid&, ImportJob&);

ImportJobFunction ImportJobFor(std::int32_t bytesPerSample, std::int32_t channels) {
  if (bytesPerSample == 1) return channels == 1 ? RunImportJob<1, 1> : RunImportJob<1, 2>;
  return channels == 1 ? RunImportJob<2, 1> : RunImportJob<2, 2>;
}

// The import on worker threads: each converts whole blocks of the text, read at their
// offsets; this thread writes the frames in order and ends as the line-by-line loop would,
// with the same file writes, results and line numbers. It looks for an abort after every
// kImportPollLines lines, just before whatever comes next (the next frames, or the end with
// its final write), which is where the line-by-line loop looks after such a line.
int WriteInParallel(ProgramState& state, ImportTextSource& source, BufferedSampleWriter& writer,
                    ImportResult& outcome, const ImportOptions& options, const AudioFormat& format,
                    unsigned workers) {
  const std::int32_t bytesPerSample = format.bitsPerSample / 8;
  const std::int64_t frame = std::int64_t(format.channels) * bytesPerSample;
  const std::int64_t maxLines = options.limitBytes / frame;
  const BlockGrid grid{std::int64_t(source.FirstBlockBytes()), std::int64_t(source.BlockBytes())};
  const ImportJobFunction runJob = ImportJobFor(bytesPerSample, format.channels);
  std::vector<ImportJob> jobs(workers + 2);
  WorkerJobs pool(workers, [&](std::size_t s) { runJob(source, grid, jobs[s]); });
  std::int64_t nextBlock = 0;
  auto submit = [&](std::size_t s) {
    jobs[s].start = grid.Start(nextBlock);
    jobs[s].end = grid.Start(nextBlock + 1);
    ++nextBlock;
    pool.Submit(s);
  };
  for (std::size_t s = 0; s < jobs.size(); ++s) submit(s);

  Host& host = *state.host;
  std::int64_t lines = 0, position = 0;
  bool lookPending = false;  // a look for an abort is due before anything else happens
  bool emptyPending = false;  // the last line seen was empty: malformed unless only breaks follow
  bool failed = false;
  // No line follows: the final write, then the look that followed the last line.
  auto end = [&]() -> int {
    if (position > 0 && writer.WriteRest(std::int32_t(position))) return kSynthesisMessages.dataNotWritten;
    if (lookPending && host.PollAbort()) return kMessageAborted;
    return failed ? kSynthesisMessages.dataNotWritten : 0;
  };
  auto malformed = [&]() -> int {
    if (lookPending && host.PollAbort()) return kMessageAborted;
    outcome.badLine = lines + 1;
    return 0;
  };
  for (std::int64_t k = 0;; ++k) {
    const std::size_t s = std::size_t(k) % jobs.size();
    pool.Wait(s);
    const ImportJob& job = jobs[s];
    if (job.textEnd <= job.start) {
      failed = job.failed;
      return end();
    }
    if (emptyPending) {
      if (!job.allBreaks) return malformed();
      if (job.textEnd <= job.end) {
        failed = job.failed;
        return end();
      }
      submit(s);
      continue;
    }
    for (std::int64_t done = 0; done < job.lines;) {
      if (lookPending) {
        lookPending = false;
        if (host.PollAbort()) return kMessageAborted;
      }
      const std::int64_t take =
          std::min({job.lines - done, kImportPollLines - lines % kImportPollLines, maxLines - lines});
      if (writer.PutBytes(job.bytes.get() + done * frame, std::size_t(take * frame), std::int32_t(position), false))
        return kSynthesisMessages.dataNotWritten;
      position += take * frame;
      lines += take;
      done += take;
      outcome.dataBytes = position;
      lookPending = lines % kImportPollLines == 0;
      if (lines == maxLines) {
        // Lines are left out unless the text ends here (or only its final breaks follow).
        const bool textEnds = job.ending == ImportJob::Ending::TextEnd ||
                              (job.ending == ImportJob::Ending::EmptyLine && job.breaksToEnd && job.textEnd <= job.end);
        const int ended = end();
        outcome.shortened = ended == 0 && (done < job.lines || !textEnds);
        return ended;
      }
    }
    switch (job.ending) {
      case ImportJob::Ending::Block:
        submit(s);
        continue;
      case ImportJob::Ending::TextEnd:
        failed = job.failed;
        return end();
      case ImportJob::Ending::Malformed:
        return malformed();
      case ImportJob::Ending::EmptyLine:
        if (!job.breaksToEnd) return malformed();
        if (job.textEnd <= job.end) {
          failed = job.failed;
          return end();
        }
        emptyPending = true;
        submit(s);
        continue;
    }
  }
}

}  // namespace

std::string MalformedLineText(const ProgramState& state, std::int64_t lineNumber) {
  return FillMessage(MessageText(state, kMessageMalformedLine), {std::to_string(lineNumber)});
}

ImportResult WriteImportedSound(ProgramState& state, ImportTextSource& source, const ImportOptions& options) {
  ImportResult outcome;
  state.host->SetWaitCursor(true);
  auto finish = [&](int result) {
    state.host->SetWaitCursor(false);
    outcome.result = result;
    FinishWaveFile(state, result);
    return outcome;
  };
  if (const int head = BeginWaveFile(state, kSynthesisMessages, kSynthesisIcopText); head != 0) return finish(head);

  const AudioFormat format = DecodeFormatCode(state.document.formatCode);
  const std::int32_t bytesPerSample = format.bitsPerSample / 8;

  const std::int64_t limit = options.limitBytes;
  unsigned workers = 0;
  if (source.ReadsAtOffsets() && source.BlockBytes() <= kImportMaxLineBytes) {
    if (options.workers > 0)
      workers = unsigned(options.workers);
    else if (options.workers < 0 && source.SizeHint() >= kBytesForWorkers)
      workers = WorkerPool::WorkersFor(std::int64_t(source.SizeHint() / std::max<std::size_t>(1, source.BlockBytes())));
  }

  int result = 0;
  {
    BufferedSampleWriter writer(state.document.file);
    if (!writer.Obtain()) return finish(kSynthesisMessages.dataNotWritten);
    if (workers > 0) {
      result = WriteInParallel(state, source, writer, outcome, options, format, workers);
    } else {
    ImportLineReader reader(source);
    Host& host = *state.host;
    // One loop per sample size and channel count, so the line loop carries no choices.
    auto writeLines = [&]<int kBytes, int kChannels>() {
      std::optional<std::int32_t> value, following;
      bool have = reader.Next(value);
      std::int64_t position = 0, lineNumber = 0;
      while (have && position < limit) {
        ++lineNumber;
        if (!value) {
          outcome.badLine = lineNumber;
          return 0;
        }
        // The final value is the one of the last line, or the one that reaches the limit.
        const bool haveNext = position + kBytes * kChannels < limit && reader.Next(following);
        // 8 bits: (value + 128) mod 256; 16 bits: the low 16 bits. Other values wrap.
        const auto bits = std::uint32_t(*value);
        for (int c = 0; c < kChannels; ++c) {
          const bool last = !haveNext && c == kChannels - 1;
          const bool failed = kBytes == 1
                                  ? writer.PutSample8(std::uint8_t(bits + 128), std::int32_t(position), last)
                                  : writer.PutSample16(std::int16_t(std::uint16_t(bits)), std::int32_t(position), last);
          if (failed) return kSynthesisMessages.dataNotWritten;
          position += kBytes;
        }
        outcome.dataBytes = position;
        if (host.PollAbort()) return kMessageAborted;
        value = following;
        have = haveNext;
      }
      // At the limit the next line was not read: whether one follows tells a cut text.
      if (position >= limit) outcome.shortened = reader.Next(following);
      return 0;
    };
    if (bytesPerSample == 1)
      result = format.channels == 1 ? writeLines.operator()<1, 1>() : writeLines.operator()<1, 2>();
    else
      result = format.channels == 1 ? writeLines.operator()<2, 1>() : writeLines.operator()<2, 2>();
    }
    // A text that could not be read to its end must not pass for a complete sound.
    if (workers == 0 && result == 0 && outcome.badLine == 0 && source.Failed())
      result = kSynthesisMessages.dataNotWritten;
  }  // the buffer is released before the file is finished

  if (outcome.badLine != 0) {
    state.host->SetWaitCursor(false);
    state.host->ShowBox(BoxKind::Notice, state.host->ApplicationTitle(), MalformedLineText(state, outcome.badLine));
    CloseUnfinishedFile(state);
    return outcome;
  }
  finish(result);
  if (result == 0 && outcome.shortened) {
    const std::int64_t frames = outcome.dataBytes / (std::int64_t(format.channels) * bytesPerSample);
    ShowLengthLimited(state, RoundToInt64(double(frames) * 1000.0 / format.sampleRate));
  }
  return outcome;
}

ImportResult ImportSoundFromText(ProgramState& state, FormatCode formatCode, ImportTextSource& source) {
  state.document.formatCode = formatCode;
  ResetDocument(state);
  state.host->Repaint();
  return WriteImportedSound(state, source);
}

}  // namespace tarvelo
