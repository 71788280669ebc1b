/*
 * Makes an 8- or 16-bit PCM copy, mono or stereo, of a WAV sound stored in another layout.
 * ReadSourceFormat turns the fmt bytes into a SourceFormat or a refusal message, and that format
 * then steers everything else: ConverterFor picks one ConvertFrames instance from it, and
 * ConvertToFile streams the data chunk through that instance, block by block, between writing the
 * head and closing the chunks. The source must already stand at its first sample byte, and the
 * format must be one ReadSourceFormat accepted, because its frame size is used as a divisor. The
 * summary functions put the same format into words for the status line.
 */
#include "document/wave_conversion.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "document/document.h"
#include "document/format_code.h"
#include "document/number_text.h"
#include "document/wave_writer.h"
#include "platform/file_reading.h"
#include "platform/own_files.h"
#include "program/message_table.h"
#include "program/program_state.h"

namespace tarvelo {

namespace {

constexpr std::uint16_t kTagPcm = 1;
constexpr std::uint16_t kTagFloat = 3;
constexpr std::uint16_t kTagALaw = 6;
constexpr std::uint16_t kTagMuLaw = 7;
constexpr std::uint16_t kTagExtensible = 0xFFFE;
// The 14 bytes that follow the format tag in the sub-format GUID of an extensible record.
constexpr std::uint8_t kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
constexpr std::int32_t kHighestRate = 1000000;
constexpr std::size_t kReadBytes = 1 << 20;  // per read of the original

// The same message in all four places: whichever of these WriteWaveHead returns, the caller sees
// one "not written" result.
constexpr ProducerMessages kConversionMessages{kMessageConversionNotWritten, kMessageConversionNotWritten,
                                               kMessageConversionNotWritten, kMessageConversionNotWritten};

// Built byte by byte, low byte first, so p needs no alignment and the host's byte order does not
// matter.
std::uint16_t Get16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }
std::uint32_t Get32(const std::uint8_t* p) { return std::uint32_t(Get16(p)) | std::uint32_t(Get16(p + 2)) << 16; }

// The copy's samples of `frames` whole frames of the original, kChannels of them a frame.
template <SampleEncoding kEncoding, int kBytes, int kChannels>
void ConvertFrames(const std::uint8_t* in, std::int64_t frames, std::int64_t frameBytes, std::uint8_t* out) {
  // The input advances by the original's whole frame, while only kChannels samples are taken from
  // it; that is how channels beyond the second are dropped.
  for (std::int64_t f = 0; f < frames; ++f, in += frameBytes) {
    for (int c = 0; c < kChannels; ++c) {
      const std::uint8_t* p = in + c * kBytes;
      if constexpr (kEncoding == SampleEncoding::Unsigned8) {
        *out++ = p[0];
      } else {
        std::int16_t v;
        if constexpr (kEncoding == SampleEncoding::Float) {
          if constexpr (kBytes == 4) {
            // Copied out rather than read through a cast pointer, since a sample may lie at an
            // unaligned address.
            float x;
            std::memcpy(&x, p, 4);
            v = FloatTo16(x);
          } else {
            double x;
            std::memcpy(&x, p, 8);
            v = FloatTo16(x);
          }
        } else if constexpr (kBytes == 2) {
          v = std::int16_t(Get16(p));
        } else if constexpr (kBytes == 3) {
          // Shifting the 24 bits to the top puts bit 23 in the sign position, and shifting back
          // extends it: FF FF FF becomes FFFFFF00, then -1.
          v = IntegerTo16(std::int32_t(std::uint32_t(p[0] | p[1] << 8 | p[2] << 16) << 8) >> 8, 3);
        } else {
          v = IntegerTo16(std::int32_t(Get32(p)), 4);
        }
        out[0] = std::uint8_t(v);
        out[1] = std::uint8_t(std::uint16_t(v) >> 8);
        out += 2;
      }
    }
  }
}

using Converter = void (*)(const std::uint8_t*, std::int64_t, std::int64_t, std::uint8_t*);

// The choice is made once per conversion, so the loop over the samples carries no test of the
// format.
template <int kChannels>
Converter ConverterFor(const SourceFormat& format) {
  switch (format.encoding) {
    case SampleEncoding::Unsigned8: return ConvertFrames<SampleEncoding::Unsigned8, 1, kChannels>;
    case SampleEncoding::Float:
      return format.containerBytes == 4 ? ConvertFrames<SampleEncoding::Float, 4, kChannels>
                                        : ConvertFrames<SampleEncoding::Float, 8, kChannels>;
    // Signed16 and SignedInteger both come here. A 12-bit sample lies left-justified in 2 bytes,
    // so it is already a 16-bit value and is copied unchanged.
    default:
      switch (format.containerBytes) {
        case 2: return ConvertFrames<SampleEncoding::Signed16, 2, kChannels>;
        case 3: return ConvertFrames<SampleEncoding::SignedInteger, 3, kChannels>;
        default: return ConvertFrames<SampleEncoding::SignedInteger, 4, kChannels>;
      }
  }
}

// "24 bits, 6 canales, 48000 Hz", "coma flotante de 32 bits, 1 canal, 96000 Hz".
std::string SourceFormatText(Language language, const SourceFormat& format) {
  const auto num = [language](double x) { return ShownNumberText(language, x); };
  const bool real = format.encoding == SampleEncoding::Float;
  // The singular has a text of its own without a channel count, so the rate is %2 here and %3
  // below.
  if (format.channels == 1)
    return FillMessage(Translate(language, real ? TR_TEXT("Formatos", "coma flotante de %1 bits, 1 canal, %2 Hz")
                                                : TR_TEXT("Formatos", "%1 bits, 1 canal, %2 Hz")),
                       {num(format.bitsPerSample), num(format.sampleRate)});
  return FillMessage(Translate(language, real ? TR_TEXT("Formatos", "coma flotante de %1 bits, %2 canales, %3 Hz")
                                              : TR_TEXT("Formatos", "%1 bits, %2 canales, %3 Hz")),
                     {num(format.bitsPerSample), num(format.channels), num(format.sampleRate)});
}

// A copy that failed is no sound: the working file is left empty rather than half-written.
void EmptyWorkFile(const ProgramState& state, const std::string& path) {
  if (const int fd = OpenOwnFileForWriting(WorkingEntry(state, path)); fd >= 0) ::close(fd);
}

}  // namespace

std::variant<SourceFormat, int> ReadSourceFormat(std::span<const std::uint8_t> fmt, std::int64_t& refused) {
  const std::uint8_t* b = fmt.data();
  std::uint16_t tag = Get16(b);
  SourceFormat f;
  f.channels = Get16(b + 2);
  const std::uint32_t rate = Get32(b + 4);
  f.bitsPerSample = Get16(b + 14);
  if (f.channels == 0) return kMessageNoChannels;
  // Compared while still unsigned: 4294967295 would turn into -1 as an int32 and slip under the
  // upper limit.
  if (rate == 0 || rate > std::uint32_t(kHighestRate)) {
    refused = rate;
    return kMessageUnsupportedRate;
  }
  f.sampleRate = std::int32_t(rate);
  // An extensible record carries its real tag in the first two bytes of the GUID at offset 24. If
  // the record is short or the GUID's tail differs, the tag stays FFFE and only the 8- and 16-bit
  // case below can still accept the file.
  if (tag == kTagExtensible && fmt.size() >= 40 && Get16(b + 16) >= 22 &&
      std::memcmp(b + 26, kGuidTail, sizeof kGuidTail) == 0)
    tag = Get16(b + 24);
  // A-law and µ-law are 8-bit telephone encodings, not PCM: the decoder takes them.
  if (tag == kTagALaw || tag == kTagMuLaw) {
    refused = f.bitsPerSample;
    return kMessageUnsupportedSampleSize;
  }
  // Other 8- and 16-bit files are read as PCM whatever the tag says, as they always were.
  if (f.bitsPerSample == 8 || f.bitsPerSample == 16) {
    f.containerBytes = f.bitsPerSample / 8;
    f.encoding = f.bitsPerSample == 8 ? SampleEncoding::Unsigned8 : SampleEncoding::Signed16;
    return f;
  }
  if (tag == kTagPcm && f.bitsPerSample > 8 && f.bitsPerSample <= 32) {
    // Rounded up to whole bytes: 12 bits take 2, 20 bits take 3, 32 bits take 4.
    f.containerBytes = (f.bitsPerSample + 7) / 8;
    f.encoding = SampleEncoding::SignedInteger;
    return f;
  }
  if (tag == kTagFloat && (f.bitsPerSample == 32 || f.bitsPerSample == 64)) {
    f.containerBytes = f.bitsPerSample / 8;
    f.encoding = SampleEncoding::Float;
    return f;
  }
  refused = f.bitsPerSample;
  return kMessageUnsupportedSampleSize;
}

std::string CopySummary(const ProgramState& state, const std::string& original, std::int32_t copyBits,
                        std::int32_t channels) {
  // More than two channels keep the first two.
  const CatalogueText kept = channels == 1   ? TR_TEXT("Formatos", "%1 bits, 1 canal")
                             : channels == 2 ? TR_TEXT("Formatos", "%1 bits, 2 canales")
                                             : TR_TEXT("Formatos", "%1 bits, canales 1 y 2");
  const std::string copy = FillMessage(Translate(state.language, kept), {ShownNumberText(state.language, copyBits)});
  return FillMessage(MessageText(state, kMessageConversionSummary), {original, copy});
}

std::string ConversionSummary(const ProgramState& state, const SourceFormat& format) {
  // Passes the original's channel count, not the copy's, so that six channels are reported as
  // "canales 1 y 2" and not as plain stereo.
  return CopySummary(state, SourceFormatText(state.language, format), format.CopyBits(), format.channels);
}

std::int16_t IntegerTo16(std::int32_t value, int containerBytes) {
  const int shift = 8 * containerBytes - 16;
  if (shift <= 0) return std::int16_t(value);
  // Adding one less than a half, plus one when the kept part is odd, rounds a half to even;
  // the shift rounds toward minus infinity. Without branches the loop runs several at a time.
  const std::int64_t v = value;
  // With 3 bytes the shift is 8: 384 (1.5 steps) gives (384 + 127 + 1) >> 8 = 2, and 640 (2.5
  // steps) gives (640 + 127 + 0) >> 8 = 2. The sum is 64-bit because it can pass the int32 range
  // near the top.
  const std::int64_t q = (v + ((std::int64_t(1) << (shift - 1)) - 1) + ((v >> shift) & 1)) >> shift;
  // Only the top needs clipping: 8388607 in 24 bits rounds up to 32768, while the lowest value,
  // -8388608, gives exactly -32768.
  return std::int16_t(std::min<std::int64_t>(q, 32767));
}

std::int16_t FloatTo16(double value) {
  const double scaled = value * 32767.0;
  // The test is negated so that NaN, which fails every comparison, enters this branch too and
  // never reaches lrint.
  if (!(scaled > -32768.0)) return scaled <= -32768.0 ? std::int16_t(-32768) : std::int16_t(0);  // NaN gives 0
  if (scaled >= 32767.0) return 32767;
  return std::int16_t(std::lrint(scaled));  // the processor's rounding: half to even
}

int ConvertToWorkFile(ProgramState& state, RiffFile& source, std::uint32_t dataSize, const SourceFormat& format,
                      const std::string& original) {
  return ConvertToFile(state, source, dataSize, format, original, state.workFile.path);
}

int ConvertToFile(ProgramState& state, RiffFile& source, std::uint32_t dataSize, const SourceFormat& format,
                  const std::string& original, const std::string& path) {
  // Refused before Create touches the path, so the file there stays as it was; a failure after
  // writing has begun empties it instead.
  if (path.empty() || SameFile(path, original)) return kMessageConversionNotWritten;
  RiffFile out;
  if (!out.Create(WorkingEntry(state, path))) return kMessageConversionNotWritten;

  const std::int32_t channels = format.CopyChannels();
  const std::int32_t bits = format.CopyBits();
  WaveFormatRecord record;
  record.formatTag = 1;
  record.channels = std::uint16_t(channels);
  record.sampleRate = std::uint32_t(format.sampleRate);
  record.blockAlign = std::uint16_t(channels * bits / 8);
  record.bytesPerSecond = record.sampleRate * record.blockAlign;
  record.bitsPerSample = std::uint16_t(bits);
  record.extraSize = 0;
  WaveChunks chunks;
  // A failure here skips the loop and the closing of the chunks, but still reaches Close and
  // EmptyWorkFile below.
  int result = WriteWaveHead(out, chunks, record, kConversionMessages, kConversionIcopText);

  const std::int64_t frameBytes = format.FrameBytes();
  const std::int64_t frames = std::int64_t(dataSize) / frameBytes;
  // Whole frames per read: six channels of 3 bytes make 18-byte frames, so 58254 of them, 1048572
  // bytes.
  const std::int64_t framesPerRead = std::max<std::int64_t>(1, std::int64_t(kReadBytes) / frameBytes);
  std::vector<std::uint8_t> in(std::size_t(framesPerRead * frameBytes));
  std::vector<std::uint8_t> copy(std::size_t(framesPerRead * record.blockAlign));
  const Converter convert = channels == 1 ? ConverterFor<1>(format) : ConverterFor<2>(format);
  // At least 1, or a sound of fewer than 20 frames would give a step of 0 and the progress loop
  // would never end.
  const std::int64_t step = std::max<std::int64_t>(1, frames / 20);
  std::int64_t nextProgress = 0;
  int percent = 0;

  for (std::int64_t done = 0; result == 0 && done < frames;) {
    const std::int64_t wanted = std::min(framesPerRead, frames - done);
    // One block may pass several marks, and each is shown in turn: with 100000 frames and 58254
    // per read, the first block shows 0 to 55 percent.
    for (; nextProgress < done + wanted; nextProgress += step, percent += 5)
      state.host->SetStatusLine(1, ProgressText(state, kMessageConversionProgress, percent));
    const std::int64_t got = source.Read(in.data(), std::size_t(wanted * frameBytes));
    if (got < 0) {
      result = kMessageReadFailed;
      break;
    }
    // A read that stops inside a frame loses that partial frame.
    const std::int64_t whole = got / frameBytes;
    convert(in.data(), whole, frameBytes, copy.data());
    if (!out.Write(copy.data(), std::size_t(whole * record.blockAlign))) {
      result = kMessageConversionNotWritten;
      break;
    }
    done += whole;
    // A short read is no failure: result stays 0 and the frames written so far make up the copy.
    if (whole < wanted) break;  // the file ends before its data chunk does
  }
  // The data chunk lies inside the RIFF chunk, so it is closed first.
  if (result == 0 && (out.Ascend(chunks.data) != RiffStatus::Ok || out.Ascend(chunks.riff) != RiffStatus::Ok))
    result = kMessageConversionNotWritten;
  // Closed before EmptyWorkFile opens the same path again.
  out.Close();
  if (result != 0) EmptyWorkFile(state, path);
  return result;
}

}  // namespace tarvelo
