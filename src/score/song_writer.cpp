#include "score/song_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "document/buffered_sample_writer.h"
#include "platform/worker_pool.h"
#include "document/document.h"
#include "document/number_text.h"
#include "document/wave_writer.h"
#include "program/program_state.h"
#include "program/message_numbers.h"

namespace tarvelo {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
// The block sums stay within a few units in the last place of the formula; a value is
// taken from them only when every number within this much relative distance rounds to the
// same integer, else the formula itself decides.
constexpr double kRelativeTolerance = 0x1p-30;

// Below this many frames, starting threads costs more than they save.
constexpr std::int64_t kFramesForWorkers = 1 << 18;
// A job of many short notes ends after this many, so that its list stays small.
constexpr std::size_t kMaxSegments = 4096;

// Round half to even of a single-precision value in the default rounding mode, without a
// library call: adding and removing 1.5 * 2^52 leaves the nearest integer of any value
// below 2^51 in magnitude.
inline std::int64_t RoundSingle(float value) {
  constexpr double kShift = 6755399441055744.0;
  const double shifted = double(value) + kShift;
  return std::int64_t(shifted - kShift);
}

// One job of the writer: the frames it covers, as note segments, and their bytes.
struct SongJob {
  std::vector<NoteSegment> segments;
  std::int64_t frames = 0;
  std::vector<std::uint8_t> bytes;
  SongSteps steps;
  std::array<std::int64_t, SongShape::kBlock> values{};
};

// The file's bytes of count rounded values: 8 bits offset by 128 or 16 bits low byte first,
// wrapped, never clipped; stereo repeats each value.
template <int kBytes, int kChannels>
void SampleBytes(const std::int64_t* values, std::size_t count, std::uint8_t* out) {
  for (std::size_t k = 0; k < count; ++k) {
    const auto bits = std::uint64_t(values[k]);
    for (int c = 0; c < kChannels; ++c) {
      if constexpr (kBytes == 1) {
        *out++ = std::uint8_t(bits + 128);
      } else {
        *out++ = std::uint8_t(bits);
        *out++ = std::uint8_t(bits >> 8);
      }
    }
  }
}

using SampleBytesFunction = void (*)(const std::int64_t*, std::size_t, std::uint8_t*);

SampleBytesFunction SampleBytesFor(std::int32_t bytesPerSample, std::int32_t channels) {
  if (bytesPerSample == 1) return channels == 1 ? SampleBytes<1, 1> : SampleBytes<1, 2>;
  return channels == 1 ? SampleBytes<2, 1> : SampleBytes<2, 2>;
}

// The notes of a score as its reader parses them again.
class ReaderNotes final : public SongNotes {
 public:
  explicit ReaderNotes(ScoreReader& reader) : reader_(reader) {}
  bool Next(ScoreNote& note) override { return reader_.Next(note); }

 private:
  ScoreReader& reader_;
};

}  // namespace

std::int64_t SongSampleCount(const ParsedScore& score) {
  std::int64_t total = 0;
  for (const auto& note : score.notes) total += std::max<std::int64_t>(0, RoundToInt64(note.durationSamples));
  return total;
}

float NoteOmega(float frequency, std::int32_t sampleRate) { return float(2.0L * kPi * frequency / sampleRate); }

float SongSampleValue(float omega, std::int64_t n, std::int32_t amplitude, std::int32_t waveform) {
  // n * omega is exact in double: omega has 24 significant bits and n stays below 2^29.
  double value = std::sin(double(n) * double(omega)) * double(amplitude);
  if (waveform == 2) value *= std::exp2(-double(n) / 4000.0);
  return float(value);
}

SongShape::SongShape(std::int32_t amplitude_, std::int32_t waveform_)
    : amplitude(amplitude_), waveform(waveform_ == 2 ? 2 : 1) {
  tolerance = std::abs(double(amplitude)) * kRelativeTolerance;
  for (std::size_t k = 0; k < kBlock; ++k) decay[k] = waveform == 2 ? std::exp2(-double(k) / 4000.0) : 1.0;
}

void FillSongBlock(const SongShape& shape, SongSteps& steps, float omega, std::int64_t n, std::size_t count,
                   std::int64_t* out) {
  if (steps.omega != omega) {
    steps.omega = omega;
    steps.known = 0;
  }
  for (; steps.known < count; ++steps.known) {
    const double angle = double(steps.known) * double(omega);
    steps.sine[steps.known] = std::sin(angle);
    steps.cosine[steps.known] = std::cos(angle);
  }
  const double angle = double(n) * double(omega);
  const double sine = std::sin(angle), cosine = std::cos(angle);
  const double amplitude = shape.amplitude;
  const double scale = shape.waveform == 2 ? amplitude * std::exp2(-double(n) / 4000.0) : amplitude;
  const double tolerance = shape.tolerance;
  constexpr double kShift = 6755399441055744.0;  // see RoundSingle
  std::array<double, SongShape::kBlock> low, high;
  // sin((n + k) w) = sin(nw) cos(kw) + cos(nw) sin(kw): independent per k, so it vectorises.
  for (std::size_t k = 0; k < count; ++k) {
    const double approx = (sine * steps.cosine[k] + cosine * steps.sine[k]) * (scale * shape.decay[k]);
    low[k] = (double(float(approx - tolerance)) + kShift) - kShift;
    high[k] = (double(float(approx + tolerance)) + kShift) - kShift;
  }
  for (std::size_t k = 0; k < count; ++k)
    out[k] = low[k] == high[k]
                 ? std::int64_t(low[k])
                 : RoundSingle(SongSampleValue(omega, n + std::int64_t(k), shape.amplitude, shape.waveform));
}

bool NoteWalker::Next(std::int64_t most, NoteSegment& segment) {
  while (remaining_ == 0) {
    if (!notes_.Next(note_)) return false;
    const bool continues = havePrevious_ && previousTied_ && previousFrequency_ == note_.frequency;
    if (!continues) n_ = 0;
    omega_ = NoteOmega(note_.frequency, sampleRate_);
    remaining_ = std::max<std::int64_t>(0, RoundToInt64(note_.durationSamples));
    havePrevious_ = true;
    previousTied_ = note_.tiedToNext;
    previousFrequency_ = note_.frequency;
  }
  const std::int64_t take = std::min(remaining_, most);
  segment = {omega_, n_, take};
  n_ += take;
  remaining_ -= take;
  return true;
}

SongWriteResult WriteSongNotes(ProgramState& state, const SongPlan& plan, SongNotes& notes,
                               const SongWriteOptions& options) {
  SoundDocument& doc = state.document;
  SongWriteResult outcome;
  const AudioFormat format = DecodeFormatCode(doc.formatCode);
  const std::int32_t bytesPerSample = format.bitsPerSample / 8;
  const std::int32_t blockSize = format.channels * bytesPerSample;
  const std::int64_t byteRate = std::int64_t(format.sampleRate) * blockSize;

  state.host->SetWaitCursor(true);
  auto finish = [&](int result) {
    state.host->SetWaitCursor(false);
    outcome.result = result;
    FinishWaveFile(state, result);
    return outcome;
  };
  if (const int head = BeginWaveFile(state, kSynthesisMessages, kSynthesisIcopText); head != 0) return finish(head);

  std::int64_t size = plan.sampleCount * blockSize;
  const bool shortened = size > options.limitBytes;
  if (shortened) {
    size = options.limitBytes;
    state.envelope.durationMs = std::int32_t(RoundToInt64(double(options.limitBytes) * 1000.0 / double(byteRate)));
  }
  outcome.dataBytes = size;
  const std::int64_t frames = size / blockSize;

  int result = 0;
  {
    BufferedSampleWriter writer(doc.file);
    if (!writer.Obtain()) return finish(kSynthesisMessages.dataNotWritten);
    const SongShape shape(plan.amplitude, plan.waveform);
    const SampleBytesFunction toBytes = SampleBytesFor(bytesPerSample, format.channels);
    const std::int64_t jobFrames = std::max<std::int64_t>(1, options.jobFrames);
    const unsigned workers = options.workers >= 0 ? unsigned(options.workers)
                             : frames >= kFramesForWorkers
                                 ? WorkerPool::WorkersFor((frames + jobFrames - 1) / jobFrames)
                                 : 0;
    std::vector<SongJob> slots(std::max<std::size_t>(2, 2 * std::size_t(workers)));
    // A job touches only its slot and the shape, which stays unchanged.
    auto run = [&](std::size_t s) {
      SongJob& job = slots[s];
      job.bytes.resize(std::size_t(job.frames * blockSize));
      std::uint8_t* out = job.bytes.data();
      for (const NoteSegment& segment : job.segments) {
        for (std::int64_t done = 0; done < segment.count;) {
          const auto take = std::size_t(std::min<std::int64_t>(segment.count - done, SongShape::kBlock));
          FillSongBlock(shape, job.steps, segment.omega, segment.n + done, take, job.values.data());
          toBytes(job.values.data(), take, out);
          out += take * std::size_t(blockSize);
          done += std::int64_t(take);
        }
      }
    };
    WorkerJobs jobs(workers, run);
    NoteWalker walker(notes, format.sampleRate);
    std::int64_t planned = 0;  // frames handed to jobs so far
    // Fills a slot with the next frames of the song and queues it; false when none are left.
    auto prepare = [&](std::size_t s) {
      SongJob& job = slots[s];
      job.segments.clear();
      job.frames = 0;
      const std::int64_t want = std::min(jobFrames, frames - planned);
      NoteSegment segment;
      while (job.frames < want && job.segments.size() < kMaxSegments && walker.Next(want - job.frames, segment)) {
        job.segments.push_back(segment);
        job.frames += segment.count;
      }
      planned += job.frames;
      if (job.frames == 0) return false;  // the size came from the same notes
      jobs.Submit(s);
      return true;
    };
    std::vector<char> live(slots.size(), 0);
    for (std::size_t s = 0; s < slots.size(); ++s) live[s] = prepare(s);
    Host& host = *state.host;
    std::int64_t position = 0;
    for (std::size_t k = 0; result == 0; ++k) {
      const std::size_t s = k % slots.size();
      if (!live[s]) break;
      jobs.Wait(s);
      const SongJob& job = slots[s];
      // The frames go out in runs that end where an abort is looked for.
      for (std::int64_t done = 0; done < job.frames;) {
        const std::int64_t frame = position / blockSize;
        const std::int64_t take = std::min(job.frames - done, kSongPollFrames - frame % kSongPollFrames);
        const std::int64_t bytes = take * blockSize;
        if (writer.PutBytes(job.bytes.data() + done * blockSize, std::size_t(bytes), std::int32_t(position),
                            position + bytes == size)) {
          result = kSynthesisMessages.dataNotWritten;
          break;
        }
        position += bytes;
        done += take;
        if ((frame + take) % kSongPollFrames == 0 && host.PollAbort()) {
          result = kMessageAborted;
          break;
        }
      }
      if (result == 0) live[s] = prepare(s);
    }
    // Notes that no longer give the planned length (a score file changed between its
    // readings) must not pass for a complete song.
    if (result == 0 && position < size) result = kSynthesisMessages.dataNotWritten;
  }  // the workers stop and the buffer is released before the file is finished
  finish(result);
  if (result == 0 && shortened) ShowLengthLimited(state, state.envelope.durationMs);
  return outcome;
}

SongRun SynthesizeSong(ProgramState& state, FormatCode formatCode, ScoreText& score) {
  SongRun run;
  state.document.formatCode = formatCode;
  ResetDocument(state);
  state.host->Repaint();
  const std::int32_t rate = DecodeFormatCode(formatCode).sampleRate;
  std::string_view line;
  int lines = 0;
  if (score.Rewind())
    while (lines < 2 && score.NextLine(line)) ++lines;
  if (lines < 2) return run;

  // First every line is checked, so that a bad one is reported before any sample is made.
  SongPlan plan;
  {
    if (!score.Rewind()) {
      run.readFailed = true;
      return run;
    }
    ScoreReader check(score, rate, state);
    ScoreNote note;
    while (check.Next(note)) {
      ++run.noteCount;
      plan.sampleCount += std::max<std::int64_t>(0, RoundToInt64(note.durationSamples));
    }
    if (check.Error()) {
      run.error = check.Error();
      ShowScoreError(state, *run.error);
      return run;
    }
    if (score.Failed()) {
      run.readFailed = true;
      return run;
    }
    plan.waveform = check.Waveform();
    plan.amplitude = check.Amplitude();
  }
  if (!score.Rewind()) {
    run.readFailed = true;
    return run;
  }
  run.parsed = true;
  ScoreReader reader(score, rate, state);
  ReaderNotes notes(reader);
  run.write = WriteSongNotes(state, plan, notes);
  return run;
}

SongRun SynthesizeSong(ProgramState& state, FormatCode formatCode, std::string_view scoreText) {
  MemoryScoreText text(scoreText);
  return SynthesizeSong(state, formatCode, text);
}

}  // namespace tarvelo
