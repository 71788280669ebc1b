#include "synth/synthesis_writer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/program_state.h"
#include "document/buffered_sample_writer.h"
#include "document/number_text.h"
#include "document/wave_writer.h"
#include "synth/expression_channels.h"

namespace tarvelo {

namespace {

constexpr int kMessageDataNotWritten = 2021;
constexpr int kMessageAborted = 2043;
constexpr int kMessageProgress = 2527;  // "ESC interrumpir. Sintetizando sonido"

// Frames whose values are computed together in mode 2; the loop still writes and polls
// frame by frame.
constexpr std::int64_t kFramesPerBlock = 2048;

// round(v) modulo m for a finite v, in 0..m-1.
std::int64_t WrappedRound(double v, double m) {
  const double r = RoundHalfEven(v);
  if (r > -2147483648.0 && r < 2147483648.0) return std::int64_t(r);
  double w = std::fmod(r, m);  // exact for integral r
  if (w < 0) w += m;
  return std::int64_t(w);
}

}  // namespace

std::uint8_t WrapSample8(double v) {
  if (!std::isfinite(v)) return 128;
  return std::uint8_t(std::uint64_t(WrappedRound(v, 256.0) + 128) & 0xFF);
}

std::int16_t WrapSample16(double v) {
  if (!std::isfinite(v)) return 0;
  return std::int16_t(std::uint16_t(std::uint64_t(WrappedRound(v, 65536.0)) & 0xFFFF));
}

std::int32_t SynthesisByteCount(SynthEnvelope& envelope, FormatCode code, bool applyEnvelope) {
  const AudioFormat format = DecodeFormatCode(code);
  const std::int32_t block = format.channels * (format.bitsPerSample / 8);
  const std::int32_t byteRate = format.sampleRate * block;
  if (applyEnvelope) {
    // Summed in 64 bits: four int32 times can overflow 32; what does not fit is cut below.
    const std::int64_t sum = std::int64_t(envelope.attackMs) + envelope.decayMs + envelope.sustainMs +
                             envelope.releaseMs + 1;
    envelope.durationMs = std::int32_t(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                                std::numeric_limits<std::int32_t>::max()));
    if (sum > envelope.durationMs) {  // beyond int32: certainly over the limit
      envelope.durationMs = std::int32_t(RoundToInt64(double(kMaxSynthesisBytes) * 1000.0 / byteRate));
      return kMaxSynthesisBytes;
    }
  }
  const double frames = RoundHalfEven(double(envelope.durationMs) / 1000.0 * format.sampleRate);
  if (frames * block > double(kMaxSynthesisBytes)) {
    envelope.durationMs = std::int32_t(RoundToInt64(double(kMaxSynthesisBytes) * 1000.0 / byteRate));
    return kMaxSynthesisBytes;
  }
  return std::int32_t(frames) * block;  // 0 or negative for a non-positive duration: no frames
}

EnvelopeShape MakeEnvelopeShape(const SynthEnvelope& envelope) {
  EnvelopeShape s;
  s.attack = envelope.attackMs;
  s.decay = envelope.decayMs;
  s.release = envelope.releaseMs;
  s.e1 = s.attack + s.decay;
  s.e2 = s.e1 + double(envelope.sustainMs);
  s.e3 = s.e2 + s.release;
  s.drop = double(envelope.decayPercent) / 100.0;
  return s;
}

double ShapeWithEnvelope(double v, double g, const EnvelopeShape& s) {
  if (g < s.attack) return v * g / s.attack;
  if (g < s.e1) return v * (1 - s.drop * (g - s.attack) / s.decay);
  if (g < s.e2) return v * (1 - s.drop);
  if (g >= s.e3) return 0.0;
  return v * (1 - s.drop) * (1 - (g - s.e2) / s.release);
}

void SumPartials(const PartialTable& table, const SineTable& sines, std::int32_t byteRate,
                 std::int64_t firstPosition, std::int32_t blockBytes, std::span<double> out) {
  const std::size_t m = out.size();
  if (m == 0) return;
  const double secondsPerByte = 1.0 / byteRate;
  std::vector<double> t(m);
  for (std::size_t j = 0; j < m; ++j) t[j] = double(firstPosition + std::int64_t(j) * blockBytes) * secondsPerByte;
  const double tMax = t[m - 1];
  std::fill(out.begin(), out.end(), 0.0);

  const std::int32_t count = std::clamp(table.count, 0, kMaxPartials);
  for (std::int32_t k = 1; k <= count; ++k) {
    const double f = table.frequency[std::size_t(k)];
    if (f == 0) break;  // later entries are ignored
    const double amp = table.amplitude[std::size_t(k)];
    const bool cosine = k >= 2 && k % 2 == 0 && f == table.frequency[std::size_t(k) - 1];
    const double* lookup = cosine ? sines.cosine.data() : sines.sine.data();
    const double reach = std::fabs(f) * tMax;
    if (f > 0 && reach < 2147483647.0) {
      // The common case: f*t stays within int32, so the truncation is one conversion.
      for (std::size_t j = 0; j < m; ++j) {
        const double x = f * t[j];
        const int index = int((x - double(int(x))) * 1000);
        out[j] += lookup[std::min(index, 999)] * amp;
      }
    } else {
      // Negative, huge or not finite: the true fractional part x - floor(x), kept in the table.
      for (std::size_t j = 0; j < m; ++j) {
        const double x = f * t[j];
        int index = 0;
        if (std::isfinite(x)) {
          const double fraction = x - std::floor(x);
          index = std::clamp(int(fraction * 1000), 0, 999);
        }
        out[j] += lookup[std::size_t(index)] * amp;
      }
    }
  }
}

int WriteSynthesis(ProgramState& state, int mode) {
  int result = BeginWaveFile(state, kSynthesisMessages, kSynthesisIcopText);
  if (result != 0) {
    FinishWaveFile(state, result);
    return result;
  }
  SoundDocument& doc = state.document;
  const AudioFormat format = DecodeFormatCode(doc.formatCode);
  const std::int32_t bytesPerSample = format.bitsPerSample / 8;
  const std::int32_t block = format.channels * bytesPerSample;
  const std::int32_t byteRate = format.sampleRate * block;
  const bool stereo = format.channels == 2;
  const bool sixteen = bytesPerSample == 2;

  const bool shaped = mode == kSynthesisPartials && !state.envelope.uniform;
  const std::int32_t n = SynthesisByteCount(state.envelope, doc.formatCode, shaped);
  const std::int32_t q = std::max(1, n / 50);  // at least 1, so short sounds show 0 % too
  const std::int32_t lastPosition = n - bytesPerSample;  // the final value's byte position
  const EnvelopeShape shape = MakeEnvelopeShape(state.envelope);

  {
    BufferedSampleWriter writer(doc.file);
    if (!writer.Obtain()) {
      FinishWaveFile(state, kMessageDataNotWritten);
      return kMessageDataNotWritten;
    }
    const std::string progressHead = MessageText(state, kMessageProgress) + ' ';
    ExpressionChannels expressions(state, stereo);
    std::vector<double> partialValues;
    std::int64_t blockStart = 0, blockEnd = 0;  // frames held in partialValues

    auto put = [&](double v, std::int32_t position) {
      const bool last = position == lastPosition;
      return sixteen ? writer.PutSample16(WrapSample16(v), position, last)
                     : writer.PutSample8(WrapSample8(v), position, last);
    };

    for (std::int32_t i = 0; i <= n - 1; i += block) {
      if (i % q == 0) state.host->SetStatusLine(1, progressHead + NumberText(2.0 * (i / q)) + " %");
      double y1 = 0, y2 = 0;
      if (mode == kSynthesisExpressions) {
        const std::int32_t x = i / block;  // the frame number
        result = expressions.Evaluate(x, y1, y2);
        if (result != 0) break;
      } else {
        const std::int64_t frame = i / block;
        if (frame >= blockEnd) {
          blockStart = frame;
          blockEnd = std::min<std::int64_t>(frame + kFramesPerBlock, n / block);
          partialValues.resize(std::size_t(blockEnd - blockStart));
          SumPartials(state.partials, state.sineTable, byteRate, i, block, partialValues);
        }
        y1 = partialValues[std::size_t(frame - blockStart)];
        if (shaped) y1 = ShapeWithEnvelope(y1, double(i) / byteRate * 1000, shape);
        y2 = y1;
      }
      if (put(y1, i) || (stereo && put(y2, i + bytesPerSample))) {
        result = kMessageDataNotWritten;
        break;
      }
      if (state.host->PollAbort()) {
        result = kMessageAborted;
        break;
      }
    }
  }  // the buffer goes before the file is finished
  if (result == 0) state.host->SetWaitCursor(false);
  FinishWaveFile(state, result);
  return result;
}

}  // namespace tarvelo
