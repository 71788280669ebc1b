/*
 * Builds an edited sound as a list of pieces and writes that list as a WAV file. PlanEdit turns a
 * request into pieces, each a run of frames from some source with the change to make on it;
 * WriteEditPieces then reads them in order, block by block, and changes, converts and encodes
 * them. Pieces hold pointers to their sources, which must outlive the writing. OtherSound supplies
 * a source from another file, decoding or converting it into a scratch file first when it cannot
 * be read as it lies.
 */
#include "edit/sound_edit.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/audio_decoder.h"
#include "document/wave_conversion.h"
#include "document/wave_reader.h"
#include "document/wave_writer.h"
#include "platform/own_files.h"
#include "program/program_state.h"

namespace tarvelo {

// The notice must keep this length because EditFormatOf and FitsWaveFile count on the samples
// starting at kWrittenDataOffset.
static_assert(kEditIcopText.size() == 67);

namespace {

// Frames moved per read: 1 MiB of the widest frames, the abort and progress step too.
constexpr std::int64_t kBlockFrames = 1 << 18;

// The negative side reaches one further than the positive: -128 to 127, or -32768 to 32767.
std::int32_t Clip(std::int64_t value, int bits) {
  const std::int64_t high = bits == 8 ? 127 : 32767;
  return std::int32_t(std::clamp<std::int64_t>(value, -high - 1, high));
}

// num / den rounded half to even; den > 0.
std::int64_t RoundDivide(std::int64_t num, std::int64_t den) {
  // C++ division rounds towards zero, so a negative remainder is first turned into a floor with a
  // remainder of 0 to den-1; the test for a half then works for both signs. For -3 / 2 the
  // quotient goes from -1 to -2 with remainder 1, an exact half, and stays at the even -2. For 3 /
  // 2 the quotient 1 is odd and goes up to 2.
  std::int64_t q = num / den, r = num % den;
  if (r < 0) {
    q -= 1;
    r += den;
  }
  if (2 * r > den || (2 * r == den && (q & 1) != 0)) ++q;
  return q;
}

// A value of one sample size in the other: 8 to 16 bits exactly, 16 to 8 rounded half to even.
std::int32_t Resize(std::int32_t value, int fromBits, int toBits) {
  if (fromBits == toBits) return value;
  if (toBits == 16) return value * 256;
  // The clip is needed at the top: 32767 / 256 rounds to 128, which 8 bits cannot hold, and
  // becomes 127.
  return Clip(RoundDivide(value, 256), 8);
}

void Encode(const std::int32_t* values, std::int64_t count, int bits, std::uint8_t* out) {
  if (bits == 8) {
    // 8-bit WAV samples are unsigned with their zero at 128, so -128 is stored as 0 and 127 as
    // 255.
    for (std::int64_t i = 0; i < count; ++i) out[i] = std::uint8_t(values[i] + 128);
  } else {
    for (std::int64_t i = 0; i < count; ++i) {
      // 16-bit samples are stored low byte first. The shift is made on the unsigned value, so -1
      // gives two bytes of 255.
      out[2 * i] = std::uint8_t(values[i]);
      out[2 * i + 1] = std::uint8_t(std::uint32_t(values[i]) >> 8);
    }
  }
}

bool SameLayout(const FrameFormat& a, const FrameFormat& b) {
  return a.channels == b.channels && a.bitsPerSample == b.bitsPerSample;
}

// A failed edit leaves no half-written sound behind.
void EmptyFile(const FolderEntry& file) {
  if (const int fd = OpenOwnFileForWriting(file); fd >= 0) ::close(fd);
}

// Shows the progress in steps of 5 percent. A step is a twentieth of the total but at least one
// frame, so a very short sound is not divided into steps of nothing.
class Progress {
 public:
  Progress(ProgramState& state, std::int64_t total) : state_(state), step_(std::max<std::int64_t>(1, total / 20)) {}
  // Before frames [done, done + coming) are written.
  void At(std::int64_t done, std::int64_t coming) {
    // One block can pass several steps: with 1000000 frames the step is 50000, and a first block
    // of 262144 shows 0 to 25 percent. As the step is rounded down, there can be more than twenty
    // of them, hence the limit of 100.
    for (; next_ < done + coming; next_ += step_, percent_ += 5)
      state_.host->SetStatusLine(1, ProgressText(state_, kMessageEditProgress, std::min(percent_, 100)));
  }

 private:
  ProgramState& state_;
  std::int64_t step_, next_ = 0;
  int percent_ = 0;
};


// Rounds half to even in the processor's default mode, for |v| below 2^51: the addition
// leaves no fraction, the subtraction takes the rounded value back. Exact, and a loop of it
// runs as vector instructions.
inline double RoundEven(double v) {
  constexpr double kShift = 6755399441055744.0;  // 1.5 x 2^52
  // The two operations must be carried out as written; a build that lets floating-point terms be
  // regrouped could cancel them and return v unrounded.
  return (v + kShift) - kShift;
}

// The change of a piece over n frames of values in place, the frames being done.. of it.
void ChangeFrames(std::int32_t* values, std::int64_t n, int channels, const EditPiece& piece, std::int64_t done,
                  int bits) {
  if (piece.change == SampleChange::Copy) return;
  // Channel 0 means each sample in turn. For channel 2 of a stereo sound the walk starts at the
  // second value and takes every other one, n in all, leaving the first channel as it was.
  const int firstChannel = piece.channel == 0 ? 0 : piece.channel - 1;
  const int stride = piece.channel == 0 ? 1 : channels;
  const std::int64_t count = piece.channel == 0 ? n * channels : n;
  std::int32_t* v = values + firstChannel;
  const double high = bits == 8 ? 127.0 : 32767.0;
  // A factor that is not finite takes the slower path below, because it can give a product that is
  // not a number, which clamp would let through to the integer conversion. ChangeSample turns such
  // a product into 0.
  if (piece.change == SampleChange::Gain && std::isfinite(piece.factor)) {
    // Clipping before rounding gives the same as after, the limits being whole numbers.
    for (std::int64_t i = 0; i < count; ++i) {
      const double x = std::clamp(double(v[i * stride]) * piece.factor, -high - 1, high);
      v[i * stride] = std::int32_t(RoundEven(x));
    }
    return;
  }
  for (std::int64_t i = 0; i < count; ++i) {
    // The position within the whole piece, not within this block, so a fade runs on smoothly over
    // block borders. Both samples of a stereo frame get the same position.
    const std::int64_t frame = done + (piece.channel == 0 ? i / channels : i);
    v[i * stride] = ChangeSample(v[i * stride], piece.change, piece.factor, frame, piece.count, bits);
  }
}

// Frames of another layout in the document's: a mono sound into both channels, a stereo one
// as the mean of its two (rounded half to even), then the sample size, then the change.
void ConvertFrames(const std::int32_t* in, std::int64_t n, const FrameFormat& from, const FrameFormat& to,
                   const EditPiece& piece, std::int64_t done, std::int32_t* out) {
  for (std::int64_t f = 0; f < n; ++f) {
    const std::int32_t* a = in + f * from.channels;
    std::int32_t* b = out + f * to.channels;
    if (from.channels == to.channels) {
      for (int c = 0; c < to.channels; ++c) b[c] = a[c];
    } else if (to.channels == 2) {
      b[0] = b[1] = a[0];
    } else {
      // The mean is taken before the sample size changes, while the full precision is still there:
      // 101 and 104 give 102.5, which rounds to 102.
      b[0] = std::int32_t(RoundDivide(std::int64_t(a[0]) + a[1], 2));
    }
    for (int c = 0; c < to.channels; ++c) b[c] = Resize(b[c], from.bitsPerSample, to.bitsPerSample);
  }
  // The change comes last, so its rounding and clipping are those of the output's sample size.
  ChangeFrames(out, n, to.channels, piece, done, to.bitsPerSample);
}

}  // namespace

// Gives the changed value of one sample; index is its frame's position in the piece and count the
// length of the piece. The fades need count above 0, which holds because PlanEdit adds no empty
// pieces.
std::int32_t ChangeSample(std::int32_t value, SampleChange change, double factor, std::int64_t index,
                          std::int64_t count, int bits) {
  switch (change) {
    case SampleChange::Copy: return value;
    case SampleChange::Silence: return 0;
    // With a count of 4, a steady 1000 fades in as 0, 250, 500, 750 and fades out as 750, 500,
    // 250, 0. The silent end is reached exactly, the loud end stops one step short of the full
    // value.
    case SampleChange::FadeIn: return Clip(RoundDivide(std::int64_t(value) * index, count), bits);
    case SampleChange::FadeOut: return Clip(RoundDivide(std::int64_t(value) * (count - 1 - index), count), bits);
    // Negating -32768 gives 32768, which is clipped to 32767.
    case SampleChange::Invert: return Clip(-std::int64_t(value), bits);
    case SampleChange::Gain: {
      const double v = std::nearbyint(double(value) * factor);  // the default rounding: half to even
      // Only a value that is not a number differs from itself. The clamp in the next step keeps
      // huge products within what the integer conversion can take, and Clip then brings them to
      // the sample range.
      if (!(v == v)) return 0;
      return Clip(std::int64_t(std::clamp(v, -1e9, 1e9)), bits);
    }
  }
  return value;
}

std::int64_t PlannedFrames(const std::vector<EditPiece>& pieces) {
  std::int64_t frames = 0;
  for (const EditPiece& piece : pieces) frames += piece.count;
  return frames;
}

bool FitsWaveFile(std::int64_t frames, const FrameFormat& format) {
  // The RIFF size counts the head after its first 8 bytes and a pad byte.
  const std::int64_t limit = std::int64_t(std::numeric_limits<std::uint32_t>::max()) - kWrittenDataOffset;
  // Dividing the limit avoids a product that could overflow. At 4 bytes a frame the RIFF size
  // allows 1073741790 frames; at 1 byte a frame the 32-bit frame count is the tighter limit,
  // 2147483647.
  return frames <= limit / format.blockAlign && frames <= std::numeric_limits<std::int32_t>::max();
}

// The output takes the layout and rate of the sound being edited. Its frames stay 0, since the
// length comes from the pieces.
FrameFormat EditFormatOf(const FrameSource& source) {
  FrameFormat format = source.Format();
  format.frames = 0;
  format.dataOffset = kWrittenDataOffset;
  return format;
}

int WriteEditPieces(ProgramState& state, const std::vector<EditPiece>& pieces, const FrameFormat& format,
                    const std::string& path) {
  // AT_FDCWD makes a relative path count from the current directory.
  return WriteEditPieces(state, pieces, format, FolderEntry{AT_FDCWD, path});
}

int WriteEditPieces(ProgramState& state, const std::vector<EditPiece>& pieces, const FrameFormat& format,
                    const FolderEntry& path) {
  const std::int64_t total = PlannedFrames(pieces);
  // Checked before the file is created, so an edit that is too long leaves whatever the path
  // already held.
  if (!FitsWaveFile(total, format)) return kMessageEditTooLong;
  RiffFile out;
  if (path.name.empty() || !out.Create(path)) return kSynthesisMessages.fileNotOpened;
  WaveFormatRecord record;
  record.channels = std::uint16_t(format.channels);
  record.sampleRate = std::uint32_t(format.sampleRate);
  record.bitsPerSample = std::uint16_t(format.bitsPerSample);
  record.blockAlign = std::uint16_t(format.blockAlign);
  record.bytesPerSecond = record.sampleRate * record.blockAlign;
  WaveChunks chunks;
  // A failure is not returned at once: the loop below is skipped and the end of the method still
  // closes and empties the file.
  int result = WriteWaveHead(out, chunks, record, kSynthesisMessages, kEditIcopText);

  const int outChannels = format.channels, outBits = format.bitsPerSample;
  // Sized for the widest output, 4 bytes or two values a frame, so formats beyond 16-bit stereo
  // must not reach this point.
  std::vector<std::uint8_t> bytes(std::size_t(kBlockFrames * 4));
  std::vector<std::int32_t> in(std::size_t(kBlockFrames * 2)), values(std::size_t(kBlockFrames * 2));
  Progress progress(state, total);
  std::int64_t written = 0;
  for (const EditPiece& piece : pieces) {
    if (result != 0) break;
    const FrameFormat& from = piece.source->Format();
    // Unchanged frames of the same layout are moved as bytes, without being decoded and encoded
    // again.
    const bool raw = piece.change == SampleChange::Copy && SameLayout(from, format);
    for (std::int64_t done = 0; result == 0 && done < piece.count;) {
      const std::int64_t n = std::min(kBlockFrames, piece.count - done);
      progress.At(written, n);
      // Asked before each block, so an abort takes effect within one block of frames.
      if (state.host->PollAbort()) {
        result = kMessageEditAborted;
        break;
      }
      const std::size_t size = std::size_t(n * format.blockAlign);
      // Frames a file lacks before its data chunk ends are silence, as the view shows them.
      if (raw) {
        const std::int64_t got = piece.source->ReadBytes((piece.first + done) * from.blockAlign, bytes.data(), size);
        if (got < 0) {
          result = kMessageReadFailed;
          break;
        }
        // A frame that was only partly read counts as missing: of 10 bytes at 4 bytes a frame 8
        // are kept, and the rest of the block is filled with the stored form of silence.
        const std::size_t whole = std::size_t(got - got % from.blockAlign);
        std::fill(bytes.begin() + std::ptrdiff_t(whole), bytes.begin() + std::ptrdiff_t(size),
                  std::uint8_t(from.bitsPerSample == 8 ? 128 : 0));
      } else {
        const std::int64_t got = piece.source->ReadFrames(piece.first + done, n, in.data());
        if (got < 0) {
          result = kMessageReadFailed;
          break;
        }
        // Decoded samples have their zero at 0 for both sizes; Encode adds the offset of 8-bit
        // files later.
        std::fill(in.begin() + std::ptrdiff_t(got * from.channels), in.begin() + std::ptrdiff_t(n * from.channels), 0);
        if (SameLayout(from, format)) {
          ChangeFrames(in.data(), n, outChannels, piece, done, outBits);
          Encode(in.data(), n * outChannels, outBits, bytes.data());
        } else {
          ConvertFrames(in.data(), n, from, format, piece, done, values.data());
          Encode(values.data(), n * outChannels, outBits, bytes.data());
        }
      }
      if (!out.Write(bytes.data(), size)) {
        result = kSynthesisMessages.dataNotWritten;
        break;
      }
      done += n;
      written += n;
    }
  }
  // The data chunk is closed before the RIFF chunk around it. A failure here counts as data not
  // written, since the sizes in the file would not be final.
  if (result == 0 && (out.Ascend(chunks.data) != RiffStatus::Ok || out.Ascend(chunks.riff) != RiffStatus::Ok))
    result = kSynthesisMessages.dataNotWritten;
  // Closed first, because EmptyFile opens the same file again.
  out.Close();
  if (result != 0) EmptyFile(path);
  return result;
}

// Finds the largest magnitude in the range over all channels and returns the gain that brings it
// to peakDbfs. -1 stands for a read error and -2 for an abort; they cannot be mistaken for a
// result, since a real factor is not negative.
double NormalizeFactor(ProgramState& state, const FrameSource& source, std::int64_t first, std::int64_t count,
                       double peakDbfs) {
  const FrameFormat& format = source.Format();
  std::vector<std::int32_t> values(std::size_t(kBlockFrames * format.channels));
  std::int64_t peak = 0;
  for (std::int64_t done = 0; done < count;) {
    const std::int64_t n = std::min(kBlockFrames, count - done);
    if (state.host->PollAbort()) return -2;
    const std::int64_t got = source.ReadFrames(first + done, n, values.data());
    if (got < 0) return -1;
    std::int32_t low = 0, high = 0;
    for (std::int64_t i = 0; i < got * format.channels; ++i) {
      // Only the samples really read are looked at; missing frames are silence and cannot raise
      // the peak.
      low = std::min(low, values[std::size_t(i)]);
      high = std::max(high, values[std::size_t(i)]);
    }
    peak = std::max({peak, std::int64_t(high), -std::int64_t(low)});
    done += n;
  }
  // A silent range has no peak to scale, so it keeps its values and the division by zero is
  // avoided.
  if (peak == 0) return 1.0;
  const double full = format.bitsPerSample == 8 ? 127.0 : 32767.0;
  // Full scale is the positive limit, so the result fits on both sides of zero. A 16-bit peak of
  // 8000 brought to -20 dBFS gives 3276.7 / 8000, about 0.41.
  return full * std::pow(10.0, peakDbfs / 20.0) / double(peak);
}

// Checks the range and lists the pieces of the new sound in their order. Nothing is written, but
// Normalize reads the range here to find its factor. The pieces keep the addresses of source and
// request.pasted.
int PlanEdit(ProgramState& state, const FrameSource& source, const EditRequest& request,
             std::vector<EditPiece>& pieces) {
  pieces.clear();
  const std::int64_t frames = source.Format().frames;
  const FrameRange& r = request.range;
  // The count is compared with what remains after first, so no sum of the two can overflow.
  if (r.first < 0 || r.count < 0 || r.first > frames || r.count > frames - r.first) return kMessageEditOutsideSound;
  const bool paste = request.operation == EditOperation::Paste;
  // Only a paste may have an empty range, which then is the point of insertion.
  if (r.count == 0 && !paste) return kMessageEditEmptyRange;
  const std::int64_t end = r.first + r.count;
  auto add = [&](const FrameSource& from, std::int64_t first, std::int64_t count, SampleChange change = SampleChange::Copy,
                 double factor = 1.0, int channel = 0) {
    if (count > 0) pieces.push_back({&from, first, count, change, factor, channel});
  };
  // The sound keeps its length and only the middle piece is changed: for 300 frames at 200 in a
  // sound of 1000, the pieces are 0 to 200, 200 to 500 and 500 to 1000.
  auto changed = [&](SampleChange change, double factor, int channel) {
    add(source, 0, r.first);
    add(source, r.first, r.count, change, factor, channel);
    add(source, end, frames - end);
  };
  // One channel of a stereo sound where the change allows it.
  const int channel = source.Format().channels == 2 ? r.channel : 0;
  switch (request.operation) {
    case EditOperation::Copy:
    case EditOperation::Trim: add(source, r.first, r.count); break;
    case EditOperation::Cut:
    case EditOperation::Delete:
      add(source, 0, r.first);
      add(source, end, frames - end);
      break;
    case EditOperation::Silence: changed(SampleChange::Silence, 1.0, channel); break;
    case EditOperation::FadeIn: changed(SampleChange::FadeIn, 1.0, channel); break;
    case EditOperation::FadeOut: changed(SampleChange::FadeOut, 1.0, channel); break;
    case EditOperation::Invert: changed(SampleChange::Invert, 1.0, channel); break;
    // Decibels of amplitude: 20 dB is a factor of 10, and -20 dB a factor of 0.1.
    case EditOperation::Gain: changed(SampleChange::Gain, std::pow(10.0, request.gainDb / 20.0), channel); break;
    case EditOperation::Normalize: {
      const double factor = NormalizeFactor(state, source, r.first, r.count, request.peakDbfs);
      // The abort is tested first because -2 would also pass the test for a read error.
      if (factor == -2) return kMessageEditAborted;
      if (factor < 0) return kMessageReadFailed;
      // The peak was measured over both channels, so both get the same factor and keep their
      // balance.
      changed(SampleChange::Gain, factor, 0);
      break;
    }
    case EditOperation::Paste:
      if (request.pasted == nullptr || request.pasted->Format().frames == 0) return kMessageClipboardEmpty;
      // The pasted sound takes the place of the range: 50 frames pasted over 300 in a sound of
      // 1000 leave 750.
      add(source, 0, r.first);
      add(*request.pasted, 0, request.pasted->Format().frames);
      add(source, end, frames - end);
      break;
  }
  return 0;
}

// Opens path for reading frames. A file that cannot be read as it lies is written to scratch, and
// the method calls itself on that with convert false, so it goes at most one level deep. state is
// used only while convert is true, which is why the inner call can pass null.
int OtherSound::OpenShown(const std::string& path, bool convert, ProgramState* state, const std::string& scratch) {
  if (!file_.OpenRead(path)) return kMessageCannotRead;
  WaveFileHeader header;
  std::int64_t refused = 0;
  if (const int message = ReadWaveFileHeader(file_, header, refused)) {
    // Another kind of sound file, or a WAV file of a compressed encoding: decoded first, as
    // the opening decodes it.
    file_.Close();
    // 0 here means that the decoder is no alternative for this file, so the reader's own message
    // stands.
    if (!convert || ReaderRefusalForDecoder(path) == 0) return message;
    RiffFile input;
    if (!input.OpenRead(path)) return message;
    DecodedSource decoded;
    if (const int failed = DecodeToWaveFile(*state, input, path, scratch, decoded)) return failed;
    return OpenShown(scratch, false, nullptr, scratch);
  }
  const SourceFormat& found = header.format;
  if (!found.ShownAsItLies()) {
    if (!convert) return kMessageConversionNotWritten;
    // The conversion reads from the first sample byte, where ReadWaveFileHeader has left the file.
    const int converted = ConvertToFile(*state, file_, header.data.size, found, path, scratch);
    file_.Close();
    if (converted != 0) return converted;
    return OpenShown(scratch, false, nullptr, scratch);
  }
  FrameFormat format;
  format.channels = found.channels;
  format.bitsPerSample = found.bitsPerSample;
  format.sampleRate = found.sampleRate;
  format.blockAlign = found.channels * found.bitsPerSample / 8;
  // An incomplete last frame is dropped by the division: 1003 bytes at 4 bytes a frame give 250
  // frames.
  format.frames = std::min<std::int64_t>(header.data.size / std::uint32_t(format.blockAlign),
                                         std::numeric_limits<std::int32_t>::max());
  // Holds the start of the samples only because nothing has moved the file since its header was
  // read.
  format.dataOffset = file_.Position();
  source_ = FrameSource(file_, format);
  return 0;
}

int OtherSound::Open(ProgramState& state, const std::string& path, const std::string& scratch) {
  return OpenShown(path, true, &state, scratch);
}

}  // namespace tarvelo
