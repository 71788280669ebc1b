#include "import/text_import.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>

#include "program/program_state.h"
#include "document/buffered_sample_writer.h"
#include "document/document.h"
#include "document/wave_writer.h"

namespace tarvelo {

namespace {

constexpr int kMessageAborted = 2043;
constexpr std::size_t kFileBlockBytes = 1 << 20;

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

// The common line, a plain decimal of at most 7 characters with an optional sign followed
// by a line break, read eight bytes at a time without a branch per character. p has at
// least 16 readable bytes. False sends the line to the full conversion, which gives the
// same value for every line accepted here.
inline bool ShortDecimalLine(const char* p, std::size_t& length, std::int32_t& value) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);  // little-endian: p[0] in the low byte
  const std::uint64_t breaks = ZeroBytes(word ^ (kOnes * '\n')) | ZeroBytes(word ^ (kOnes * '\r'));
  if (breaks == 0) return false;
  length = std::size_t(std::countr_zero(breaks) / 8);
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
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  failed_ = false;
  if (fd_ < 0) return false;
  buffer_.resize(kFileBlockBytes);
  return true;
}

std::string_view FileTextSource::NextBlock() {
  if (fd_ < 0 || failed_) return {};
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
    if (n >= 0) return {buffer_.data(), std::size_t(n)};
    if (errno == EINTR) continue;
    failed_ = true;
    return {};
  }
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

bool ImportLineReader::Fill() {
  block_ = source_.NextBlock();
  pos_ = 0;
  return !block_.empty();
}

bool ImportLineReader::Next(std::optional<std::int32_t>& value) {
  if (pendingEmpty_ > 0) {
    --pendingEmpty_;
    value.reset();
    return true;
  }
  if (pos_ == block_.size()) Fill();
  if (!skipLineFeed_ && block_.size() - pos_ >= 16) {
    const char* p = block_.data() + pos_;
    std::size_t length;
    std::int32_t number;
    if (ShortDecimalLine(p, length, number)) {
      value = number;
      pos_ += length + 1;
      if (p[length] == '\r' && p[length + 1] == '\n') ++pos_;
      return true;
    }
  }
  // At the start of a line: each break here ends an empty line, unless nothing but breaks
  // follows until the end of the text.
  std::int64_t breaks = 0;
  for (;;) {
    if (pos_ == block_.size() && !Fill()) return false;
    const char c = block_[pos_];
    if (c == '\n') {
      ++pos_;
      if (!skipLineFeed_) ++breaks;
      skipLineFeed_ = false;
      continue;
    }
    skipLineFeed_ = false;
    if (c != '\r') break;
    ++pos_;
    ++breaks;
    skipLineFeed_ = true;
  }
  if (breaks > 0) {
    pendingEmpty_ = breaks - 1;
    value.reset();
    return true;
  }

  const char* begin = block_.data() + pos_;
  const char* end = block_.data() + block_.size();
  const char* p = begin;
  while (p != end && *p != '\n' && *p != '\r') ++p;
  if (p != end) {
    value = ConvertImportLine({begin, std::size_t(p - begin)});
    pos_ = std::size_t(p - block_.data()) + 1;
    skipLineFeed_ = *p == '\r';
    if (skipLineFeed_ && pos_ < block_.size()) {
      skipLineFeed_ = false;
      if (block_[pos_] == '\n') ++pos_;
    }
    return true;
  }
  // The line runs on into the next blocks.
  carry_.assign(begin, p);
  bool tooLong = false;
  while (Fill()) {
    begin = block_.data();
    end = begin + block_.size();
    p = begin;
    while (p != end && *p != '\n' && *p != '\r') ++p;
    const auto piece = std::size_t(p - begin);
    if (carry_.size() + piece > kImportMaxLineBytes) {
      tooLong = true;
      carry_.clear();
    }
    if (!tooLong) carry_.append(begin, piece);
    if (p != end) {
      skipLineFeed_ = *p == '\r';
      pos_ = std::size_t(p - begin) + 1;
      break;
    }
  }
  if (tooLong) {
    value.reset();
  } else {
    value = ConvertImportLine(carry_);
  }
  carry_.clear();
  return true;
}

std::string MalformedLineText(std::int64_t lineNumber) {
  return "En la entrada, " + std::to_string(lineNumber) + " hay un número mal formateado.";
}

ImportResult WriteImportedSound(ProgramState& state, ImportTextSource& source) {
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

  int result = 0;
  {
    BufferedSampleWriter writer(state.document.file);
    if (!writer.Obtain()) return finish(kSynthesisMessages.dataNotWritten);
    ImportLineReader reader(source);
    Host& host = *state.host;
    // One loop per sample size and channel count, so the line loop carries no choices.
    auto writeLines = [&]<int kBytes, int kChannels>() {
      std::optional<std::int32_t> value, following;
      bool have = reader.Next(value);
      std::int64_t position = 0, lineNumber = 0;
      while (have && position < kImportLimitBytes) {
        ++lineNumber;
        if (!value) {
          outcome.badLine = lineNumber;
          return 0;
        }
        // The final value is the one of the last line, or the one that reaches the limit.
        const bool haveNext = position + kBytes * kChannels < kImportLimitBytes && reader.Next(following);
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
      return 0;
    };
    if (bytesPerSample == 1)
      result = format.channels == 1 ? writeLines.operator()<1, 1>() : writeLines.operator()<1, 2>();
    else
      result = format.channels == 1 ? writeLines.operator()<2, 1>() : writeLines.operator()<2, 2>();
    // A text that could not be read to its end must not pass for a complete sound.
    if (result == 0 && outcome.badLine == 0 && source.Failed()) result = kSynthesisMessages.dataNotWritten;
  }  // the buffer is released before the file is finished

  if (outcome.badLine != 0) {
    state.host->SetWaitCursor(false);
    state.host->ShowBox(BoxKind::Notice, state.host->ApplicationTitle(), MalformedLineText(outcome.badLine));
    CloseUnfinishedFile(state);
    return outcome;
  }
  return finish(result);
}

ImportResult ImportSoundFromText(ProgramState& state, FormatCode formatCode, ImportTextSource& source) {
  state.document.formatCode = formatCode;
  ResetDocument(state);
  state.host->Repaint();
  return WriteImportedSound(state, source);
}

}  // namespace tarvelo
