#include "score/song_writer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "program/program_state.h"
#include "document/buffered_sample_writer.h"
#include "document/document.h"
#include "document/number_text.h"
#include "document/wave_writer.h"

namespace tarvelo {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
// The block sums stay within a few units in the last place of the formula; a value is
// taken from them only when every number within this much relative distance rounds to the
// same integer, else the formula itself decides.
constexpr double kRelativeTolerance = 0x1p-30;

constexpr std::int32_t kMessageAborted = 2043;

// Round half to even of a single-precision value in the default rounding mode, without a
// library call: adding and removing 1.5 * 2^52 leaves the nearest integer of any value
// below 2^51 in magnitude.
inline std::int64_t RoundSingle(float value) {
  constexpr double kShift = 6755399441055744.0;
  const double shifted = double(value) + kShift;
  return std::int64_t(shifted - kShift);
}

}  // namespace

std::int64_t SongSampleCount(const ParsedScore& score) {
  std::int64_t total = 0;
  for (const auto& note : score.notes) total += std::max<std::int64_t>(0, RoundToInt64(note.durationSamples));
  return total;
}

float NoteOmega(float frequency, std::int32_t sampleRate) {
  return float(2.0L * kPi * frequency / sampleRate);
}

float SongSampleValue(float omega, std::int64_t n, std::int32_t amplitude, std::int32_t waveform) {
  // n * omega is exact in double: omega has 24 significant bits and n stays below 2^29.
  double value = std::sin(double(n) * double(omega)) * double(amplitude);
  if (waveform == 2) value *= std::exp2(-double(n) / 4000.0);
  return float(value);
}

SongSampleGenerator::SongSampleGenerator(const ParsedScore& score, std::int32_t sampleRate)
    : score_(score), sampleRate_(sampleRate) {
  amplitude_ = score.amplitude;
  tolerance_ = std::abs(amplitude_) * kRelativeTolerance;
  decays_ = score.waveform == 2;
  for (std::size_t k = 0; k < kBlock; ++k) stepDecay_[k] = decays_ ? std::exp2(-double(k) / 4000.0) : 1.0;
}

bool SongSampleGenerator::StartNextNote() {
  while (noteIndex_ < score_.notes.size()) {
    const std::size_t i = noteIndex_++;
    const ScoreNote& note = score_.notes[i];
    const bool continues =
        i > 0 && score_.notes[i - 1].tiedToNext && score_.notes[i - 1].frequency == note.frequency;
    if (!continues) n_ = 0;
    const float omega = NoteOmega(note.frequency, sampleRate_);
    if (omega != omega_ || i == 0) stepsKnown_ = 0;
    omega_ = omega;
    remaining_ = std::max<std::int64_t>(0, RoundToInt64(note.durationSamples));
    if (remaining_ > 0) return true;
  }
  return false;
}

void SongSampleGenerator::FillBlock(std::int64_t* out, std::size_t count) {
  for (; stepsKnown_ < count; ++stepsKnown_) {
    const double angle = double(stepsKnown_) * double(omega_);
    stepSine_[stepsKnown_] = std::sin(angle);
    stepCosine_[stepsKnown_] = std::cos(angle);
  }
  const double angle = double(n_) * double(omega_);
  const double sine = std::sin(angle), cosine = std::cos(angle);
  const double scale = decays_ ? amplitude_ * std::exp2(-double(n_) / 4000.0) : amplitude_;
  constexpr double kShift = 6755399441055744.0;  // see RoundSingle
  // sin((n + k) w) = sin(nw) cos(kw) + cos(nw) sin(kw): independent per k, so it vectorises.
  for (std::size_t k = 0; k < count; ++k) {
    const double approx = (sine * stepCosine_[k] + cosine * stepSine_[k]) * (scale * stepDecay_[k]);
    low_[k] = (double(float(approx - tolerance_)) + kShift) - kShift;
    high_[k] = (double(float(approx + tolerance_)) + kShift) - kShift;
  }
  const std::int32_t waveform = decays_ ? 2 : 1;
  for (std::size_t k = 0; k < count; ++k)
    out[k] = low_[k] == high_[k] ? std::int64_t(low_[k])
                                 : RoundSingle(SongSampleValue(omega_, n_ + std::int64_t(k), score_.amplitude, waveform));
  n_ += std::int64_t(count);
}

std::size_t SongSampleGenerator::Next(std::int64_t* out, std::size_t capacity) {
  std::size_t done = 0;
  while (done < capacity) {
    if (remaining_ == 0 && !StartNextNote()) break;
    const auto take = std::size_t(std::min<std::int64_t>({std::int64_t(capacity - done), remaining_, std::int64_t(kBlock)}));
    FillBlock(out + done, take);
    done += take;
    remaining_ -= std::int64_t(take);
  }
  return done;
}

SongWriteResult WriteSong(ProgramState& state, const ParsedScore& score) {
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

  std::int64_t size = SongSampleCount(score) * blockSize;
  if (size > kSongLimitBytes) {
    size = kSongLimitBytes;
    state.envelope.durationMs = std::int32_t(RoundToInt64(double(kSongLimitBytes) * 1000.0 / double(byteRate)));
  }
  outcome.dataBytes = size;

  int result = 0;
  {
    BufferedSampleWriter writer(doc.file);
    if (!writer.Obtain()) return finish(kSynthesisMessages.dataNotWritten);
    SongSampleGenerator generator(score, format.sampleRate);
    Host& host = *state.host;
    // One loop per sample size and channel count, so the frame loop carries no choices.
    auto writeFrames = [&]<int kBytes, int kChannels>() {
      std::array<std::int64_t, 4096> values;
      std::int64_t position = 0;
      while (position < size) {
        const auto wanted = std::size_t(std::min<std::int64_t>(values.size(), (size - position) / blockSize));
        const std::size_t got = generator.Next(values.data(), wanted);
        if (got == 0) return 0;  // cannot happen: the size came from the same notes
        for (std::size_t k = 0; k < got; ++k) {
          // Nothing is clipped: the value wraps to the sample size.
          const auto bits = std::uint64_t(values[k]);
          for (int c = 0; c < kChannels; ++c) {
            const bool last = position + kBytes == size;
            const bool failed = kBytes == 1
                                    ? writer.PutSample8(std::uint8_t(bits + 128), std::int32_t(position), last)
                                    : writer.PutSample16(std::int16_t(std::uint16_t(bits)), std::int32_t(position), last);
            if (failed) return kSynthesisMessages.dataNotWritten;
            position += kBytes;
          }
          if (host.PollAbort()) return kMessageAborted;
        }
      }
      return 0;
    };
    if (bytesPerSample == 1)
      result = format.channels == 1 ? writeFrames.operator()<1, 1>() : writeFrames.operator()<1, 2>();
    else
      result = format.channels == 1 ? writeFrames.operator()<2, 1>() : writeFrames.operator()<2, 2>();
  }  // the buffer is released before the file is finished
  return finish(result);
}

SongRun SynthesizeSong(ProgramState& state, FormatCode formatCode, std::string_view scoreText) {
  SongRun run;
  state.document.formatCode = formatCode;
  ResetDocument(state);
  state.host->Repaint();
  const auto lines = SplitMemoLines(scoreText);
  if (lines.size() < 2) return run;
  ParsedScore score;
  run.error = ParseScore(state, lines, DecodeFormatCode(formatCode).sampleRate, score);
  if (run.error) return run;
  run.parsed = true;
  run.noteCount = score.notes.size();
  run.write = WriteSong(state, score);
  return run;
}

}  // namespace tarvelo
