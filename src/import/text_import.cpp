/*
 * Turns a text of one integer per line into the frames of a new wave file. ImportSoundFromText
 * stores the format and hands over to WriteImportedSound, which begins the file, picks the
 * threaded path or the line loop, and then either finishes the file or, after a malformed line,
 * closes it unfinished. Both sources drop a leading byte-order mark, so blocks and offsets count
 * from the first character after it. The line loop draws its values from ImportLineReader, which
 * looks ahead over empty lines and converts the others through ConvertImportLine.
 */
#include "import/text_import.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "document/buffered_sample_writer.h"
#include "document/document.h"
#include "document/number_text.h"
#include "document/wave_writer.h"
#include "import/parallel_import.h"
#include "platform/file_reading.h"
#include "platform/worker_pool.h"
#include "program/message_table.h"
#include "program/program_state.h"

namespace tarvelo {

namespace {

// A text shorter than this is converted faster than threads start.
constexpr std::int64_t kBytesForWorkers = std::int64_t(4) << 20;

// Letters count only in base 16, so a decimal line such as "1a" gets -1 here and is rejected as a
// whole.
int DigitValue(char c, int base) {
  if (c >= '0' && c <= '9') return c - '0';
  if (base == 16) {
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  }
  return -1;
}

// The end of a file that failed on its way: sizes fixed, closed, not read back and no
// numbered message (the caller has shown its own).
void CloseUnfinishedFile(ProgramState& state) {
  SoundDocument& doc = state.document;
  if (!doc.file.IsOpen()) return;
  // The data chunk lies inside the RIFF chunk, so the inner one is ascended first.
  if (doc.dataChunk.dirty) doc.file.Ascend(doc.dataChunk);
  if (doc.riffChunk.dirty) doc.file.Ascend(doc.riffChunk);
  doc.file.Close();
}

}  // namespace

namespace {

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with(kUtf8ByteOrderMark) ? text.substr(kUtf8ByteOrderMark.size()) : text;
}

}  // namespace

MemoryTextSource::MemoryTextSource(std::string_view text) : text_(WithoutByteOrderMark(text)) {}

bool FileTextSource::Open(const std::string& path) {
  struct stat info {};
  first_ = true;
  regular_ = false;
  skip_ = 0;
  size_ = 0;
  if (!file_.Open(path, &info)) return false;
  regular_ = S_ISREG(info.st_mode);
  if (regular_) {
    char head[3];
    // pread leaves the descriptor's position alone, so sequential reading still meets the mark and
    // NextBlock has to strip it separately.
    if (::pread(file_.Descriptor(), head, sizeof head, 0) == 3 && std::string_view(head, 3) == kUtf8ByteOrderMark)
      skip_ = 3;
    size_ = std::int64_t(info.st_size) - std::int64_t(skip_);
  }
  return true;
}

std::string_view FileTextSource::NextBlock() {
  const std::string_view block = file_.NextBlock();
  if (!first_) return block;
  // Cleared after one block, so the same three bytes at the start of a later block remain text.
  first_ = false;
  return WithoutByteOrderMark(block);
}

std::int64_t FileTextSource::ReadAt(std::int64_t offset, char* out, std::size_t size) {
  // With a mark, offset 0 is byte 3 of the file, which keeps the grid in step with NextBlock's
  // shorter first block.
  return ReadFileAt(file_.Descriptor(), offset + std::int64_t(skip_), out, size);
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
  // No digit is left: an empty line, blanks alone, "-" and "0x" are malformed rather than zero.
  if (i == n) return std::nullopt;
  std::int64_t magnitude = 0;
  for (; i < n; ++i) {
    const int digit = DigitValue(line[i], base);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * base + digit;
    // Checked after each digit, so the next multiplication starts from at most 2^31 and cannot
    // overflow 64 bits, however many digits follow. 2^31 itself must pass because "-2147483648" is
    // valid; without the minus it is refused below.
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
  // A line too long is judged by TooLong() before its text is looked at, so it counts as malformed
  // and not as empty.
  auto convert = [&] { return lines_.TooLong() ? std::nullopt : ConvertImportLine(line); };
  if (!line.empty() || lines_.TooLong()) {
    value = convert();
    return true;
  }
  // An empty line: a line only when some other line follows it.
  std::int64_t empty = 1;
  // Empty lines are counted, not stored, until it is known whether another line follows. For "5",
  // "", "", "7" the second call counts 2, holds 7 and gives the first empty line; the later calls
  // give the one still pending, then 7. If the text ends first, they are dropped.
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
    // A given worker count skips the length test; only the automatic choice asks for 4 MiB. Zero
    // workers means the line loop.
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
        // Two separate conditions: have is false when no line is left, while an empty value is a
        // line that is malformed.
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
          // Each channel gets the same sample, and last is set only on the final channel of the
          // final frame. In 8 bits, -128 gives 0, 0 gives 128 and 300 wraps to 172.
          for (int c = 0; c < kChannels; ++c) {
            const bool last = !haveNext && c == kChannels - 1;
            const bool failed =
                kBytes == 1 ? writer.PutSample8(std::uint8_t(bits + 128), std::int32_t(position), last)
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

  // This way out bypasses finish, so the wait cursor is reset here, before the box, and the result
  // stays 0.
  if (outcome.badLine != 0) {
    state.host->SetWaitCursor(false);
    state.host->ShowBox(BoxKind::Notice, state.host->ApplicationTitle(), MalformedLineText(state, outcome.badLine));
    CloseUnfinishedFile(state);
    return outcome;
  }
  // The returned copy can be ignored because finish also stores the result in outcome.
  finish(result);
  if (result == 0 && outcome.shortened) {
    // For 8-bit mono at 11025 Hz, 536,870,912 bytes are as many frames, about 48,695,774 ms.
    const std::int64_t frames = outcome.dataBytes / (std::int64_t(format.channels) * bytesPerSample);
    ShowLengthLimited(state, RoundToInt64(double(frames) * 1000.0 / format.sampleRate));
  }
  return outcome;
}

ImportResult ImportSoundFromText(ProgramState& state, FormatCode formatCode, ImportTextSource& source) {
  // Stored first because WriteImportedSound takes its format from the document, not from a
  // parameter.
  state.document.formatCode = formatCode;
  ResetDocument(state);
  state.host->Repaint();
  return WriteImportedSound(state, source);
}

}  // namespace tarvelo
