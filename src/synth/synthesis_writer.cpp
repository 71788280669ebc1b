#include "synth/synthesis_writer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <limits>
#include <numeric>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <string>
#include <vector>

#include "program/program_state.h"
#include "document/buffered_sample_writer.h"
#include "document/number_text.h"
#include "document/wave_writer.h"
#include "synth/expression_channels.h"
#include "program/message_numbers.h"

namespace tarvelo {

namespace {

// Frames whose values are computed together in mode 2; the loop still writes and polls
// frame by frame.
constexpr std::int32_t kFramesPerBlock = 2048;

// One partial of the sum: its frequency, amplitude and table (sine or cosine).
struct PartialTerm {
  double frequency;
  double amplitude;
  const double* lookup;
};

// out[j] += lookup[trunc(frac(f * t[j]) * 1000)] * amp for each term in order, for
// 0 <= f * t[j] < 2^31.
void AddPartialTerms(const double* __restrict t, std::size_t m, const PartialTerm* terms, std::size_t count,
                     double* __restrict out) {
  for (std::size_t p = 0; p < count; ++p) {
    const double f = terms[p].frequency, amp = terms[p].amplitude;
    const double* __restrict lookup = terms[p].lookup;
    for (std::size_t j = 0; j < m; ++j) {
      const double x = f * t[j];
      const int index = int((x - double(int(x))) * 1000);
      out[j] += lookup[std::min(index, 999)] * amp;
    }
  }
}

#if defined(__x86_64__)
// Four frames at a time and up to four terms per pass over them: the same operations on
// the same doubles (truncation, subtraction, product, truncation, lookup, product, sum),
// each frame's terms added in the same order, so every sum agrees with the plain loop to
// the bit.
template <std::size_t P>
__attribute__((target("avx2"))) void AddTermsAvx2(const double* __restrict t, std::size_t m,
                                                  const PartialTerm* terms, double* __restrict out) {
  const __m256d thousand = _mm256_set1_pd(1000.0);
  const __m128i last = _mm_set1_epi32(999);
  alignas(16) std::int32_t index[P][4];
  std::size_t j = 0;
  for (; j + 4 <= m; j += 4) {
    const __m256d time = _mm256_loadu_pd(t + j);
    for (std::size_t p = 0; p < P; ++p) {
      const __m256d x = _mm256_mul_pd(_mm256_set1_pd(terms[p].frequency), time);
      const __m256d fraction = _mm256_sub_pd(x, _mm256_round_pd(x, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC));
      _mm_store_si128(reinterpret_cast<__m128i*>(index[p]),
                      _mm_min_epi32(_mm256_cvttpd_epi32(_mm256_mul_pd(fraction, thousand)), last));
    }
    __m256d sum = _mm256_loadu_pd(out + j);
    for (std::size_t p = 0; p < P; ++p) {
      const double* lookup = terms[p].lookup;
      const __m256d value = _mm256_set_pd(lookup[index[p][3]], lookup[index[p][2]], lookup[index[p][1]],
                                          lookup[index[p][0]]);
      sum = _mm256_add_pd(sum, _mm256_mul_pd(value, _mm256_set1_pd(terms[p].amplitude)));
    }
    _mm256_storeu_pd(out + j, sum);
  }
  for (; j < m; ++j) AddPartialTerms(t + j, 1, terms, P, out + j);
}

__attribute__((target("avx2"))) void AddPartialTermsAvx2(const double* t, std::size_t m, const PartialTerm* terms,
                                                         std::size_t count, double* out) {
  std::size_t p = 0;
  for (; p + 4 <= count; p += 4) AddTermsAvx2<4>(t, m, terms + p, out);
  switch (count - p) {
    case 3: AddTermsAvx2<3>(t, m, terms + p, out); break;
    case 2: AddTermsAvx2<2>(t, m, terms + p, out); break;
    case 1: AddTermsAvx2<1>(t, m, terms + p, out); break;
    default: break;
  }
}
#endif

void AddPartialTermsBest(const double* t, std::size_t m, const PartialTerm* terms, std::size_t count, double* out) {
#if defined(__x86_64__)
  if (__builtin_cpu_supports("avx2")) return AddPartialTermsAvx2(t, m, terms, count, out);
#endif
  AddPartialTerms(t, m, terms, count, out);
}

}  // namespace

std::int64_t WrappedRoundSlow(double v, double m) {
  const double r = RoundHalfEven(v);
  double w = std::fmod(r, m);  // exact for integral r
  if (w < 0) w += m;
  return std::int64_t(w);
}

namespace {

// Values that WrappedRound rounds by adding and removing 1.5 x 2^52 (and none that is not a
// number): for them the sum itself holds round(v) in the low bits of its mantissa, two's
// complement, so its low 8 or 16 bits are the sample's.
bool AllRoundedByTheSum(const double* v, int n) {
  int j = 0;
  bool all = true;
#if defined(__SSE2__)
  const __m128d sign = _mm_set1_pd(-0.0), limit = _mm_set1_pd(2147483648.0);
  __m128d within = _mm_castsi128_pd(_mm_set1_epi32(-1));
  for (; j + 2 <= n; j += 2)
    within = _mm_and_pd(within, _mm_cmplt_pd(_mm_andnot_pd(sign, _mm_loadu_pd(v + j)), limit));
  all = _mm_movemask_pd(within) == 3;
#endif
  for (; j < n; ++j) all &= std::fabs(v[j]) < 2147483648.0;
  return all;
}

inline std::uint64_t SumBits(double v) {
  constexpr double kMagic = 6755399441055744.0;
  return std::bit_cast<std::uint64_t>(v + kMagic);
}

}  // namespace

void PutSamples16(const double* v, int n, std::uint8_t* out, int stride) {
  if (AllRoundedByTheSum(v, n)) {
    if (std::endian::native == std::endian::little && stride == 2) {
      // Mono: the samples lie side by side, low byte first as the processor keeps them, in a
      // loop the compiler makes several samples at a time.
      for (int j = 0; j < n; ++j) {
        const auto u = std::uint16_t(SumBits(v[j]));
        std::memcpy(out + 2 * j, &u, sizeof u);
      }
      return;
    }
    for (int j = 0; j < n; ++j, out += stride) {
      const auto u = std::uint16_t(SumBits(v[j]));
      out[0] = std::uint8_t(u);
      out[1] = std::uint8_t(u >> 8);
    }
    return;
  }
  for (int j = 0; j < n; ++j, out += stride) {
    const auto u = std::uint16_t(WrapSample16(v[j]));
    out[0] = std::uint8_t(u);
    out[1] = std::uint8_t(u >> 8);
  }
}

void PutSamples8(const double* v, int n, std::uint8_t* out, int stride) {
  if (AllRoundedByTheSum(v, n)) {
    for (int j = 0; j < n; ++j, out += stride) *out = std::uint8_t(SumBits(v[j]) + 128);
    return;
  }
  for (int j = 0; j < n; ++j, out += stride) *out = WrapSample8(v[j]);
}

std::int32_t SynthesisByteCount(SynthEnvelope& envelope, FormatCode code, bool applyEnvelope, bool* shortened) {
  if (shortened != nullptr) *shortened = true;  // every early return below is a cut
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
  if (shortened != nullptr) *shortened = false;
  return frames > 0 ? std::int32_t(frames) * block : 0;  // a duration of 0 or less has no frames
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

  // Runs of ordinary terms go through the fast loops together; a negative, huge or
  // non-finite frequency takes the careful one, in its place in the order.
  std::vector<PartialTerm> run;
  run.reserve(kMaxPartials);
  auto flush = [&] {
    AddPartialTermsBest(t.data(), m, run.data(), run.size(), out.data());
    run.clear();
  };
  const std::int32_t count = std::clamp(table.count, 0, kMaxPartials);
  for (std::int32_t k = 1; k <= count; ++k) {
    const double f = table.frequency[std::size_t(k)];
    if (f == 0) break;  // later entries are ignored
    const double amp = table.amplitude[std::size_t(k)];
    const bool cosine = k >= 2 && k % 2 == 0 && f == table.frequency[std::size_t(k) - 1];
    const double* lookup = cosine ? sines.cosine.data() : sines.sine.data();
    if (f > 0 && f * tMax < 2147483647.0) {
      run.push_back({f, amp, lookup});
      continue;
    }
    flush();
    // The true fractional part x - floor(x), kept in the table.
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
  flush();
}

namespace {

// The sample loop. It runs as the frame-by-frame loop does -- progress at every byte position
// that is a multiple of q, the frame's samples, their writes, a look for an abort -- but takes
// the frames in runs: a run starts at each frame that shows progress, and the abort is looked
// for after every kSynthesisPollFrames frames. source(frame, count, bytes, done) gives the
// data bytes of a run (at bytes; the samples as WrapSample8 or WrapSample16 make them) and,
// when a frame fails, the count before it and its message.
template <class Source>
int WriteFrames(ProgramState& state, BufferedSampleWriter& writer, std::int32_t n, std::int32_t block,
                Source&& source) {
  constexpr std::int32_t kRun = ExpressionChannels::kTakeFrames;  // frames taken at a time
  static_assert(kSynthesisPollFrames % kRun == 0);
  const std::int32_t q = std::max(1, n / 50);  // at least 1, so short sounds show 0 %
  // Frame f shows progress when its byte position f * block is a multiple of q.
  const std::int32_t progressFrames = q / std::gcd(q, block);
  const std::int32_t frames = n > 0 ? n / block : 0;
  for (std::int32_t frame = 0; frame < frames;) {
    const std::int32_t i = frame * block;
    if (frame % progressFrames == 0)
      state.host->SetStatusLine(1, ProgressText(state, kMessageSynthesizing, 2 * (i / q)));
    const std::int32_t nextProgress = (frame / progressFrames + 1) * progressFrames;
    const std::int32_t count = std::min({frames - frame, nextProgress - frame, kRun - frame % kRun});
    const std::uint8_t* bytes = nullptr;
    std::int32_t done = 0;
    const int status = source(frame, count, bytes, done);
    if (done > 0 && writer.PutBytes(bytes, std::size_t(done) * std::size_t(block), i, i + done * block == n))
      return kMessageDataNotWritten;
    if (status != 0) return status;
    frame += count;
    if (frame % kSynthesisPollFrames == 0 && state.host->PollAbort()) return kMessageAborted;
  }
  return 0;
}

}  // namespace

int WriteSynthesis(ProgramState& state, int mode) {
  int result = BeginWaveFile(state, kSynthesisMessages, kSynthesisIcopText);
  if (result != 0) {
    FinishWaveFile(state, result);
    return result;
  }
  SoundDocument& doc = state.document;
  const AudioFormat format = DecodeFormatCode(doc.formatCode);
  const std::int32_t block = format.channels * (format.bitsPerSample / 8);
  const std::int32_t byteRate = format.sampleRate * block;
  const bool shaped = mode == kSynthesisPartials && !state.envelope.uniform;
  bool shortened = false;
  const std::int32_t n = SynthesisByteCount(state.envelope, doc.formatCode, shaped, &shortened);
  const std::int32_t frameCount = n > 0 ? n / block : 0;
  const bool sixteen = format.bitsPerSample == 16;

  {
    BufferedSampleWriter writer(doc.file);
    if (!writer.Obtain()) {
      FinishWaveFile(state, kMessageDataNotWritten);
      return kMessageDataNotWritten;
    }
    if (mode == kSynthesisExpressions) {
      ExpressionChannels expressions(state, format.channels == 2, sixteen, frameCount);
      result = WriteFrames(state, writer, n, block,
                           [&](std::int32_t frame, std::int32_t count, const std::uint8_t*& bytes, std::int32_t& done) {
                             return expressions.Take(frame, count, bytes, done);
                           });
    } else {
      const EnvelopeShape shape = MakeEnvelopeShape(state.envelope);
      const bool stereo = format.channels == 2;
      std::vector<double> values;
      std::vector<std::uint8_t> run(std::size_t(ExpressionChannels::kTakeFrames) * std::size_t(block));
      std::int32_t blockStart = 0, blockEnd = 0;  // frames held in values
      result = WriteFrames(
          state, writer, n, block,
          [&](std::int32_t first, std::int32_t count, const std::uint8_t*& bytes, std::int32_t& done) {
            std::uint8_t* out = run.data();
            for (done = 0; done < count; ++done) {
              const std::int32_t frame = first + done;
              const std::int32_t i = frame * block;
              if (frame >= blockEnd) {
                blockStart = frame;
                blockEnd = std::min<std::int32_t>(frame + kFramesPerBlock, frameCount);
                values.resize(std::size_t(blockEnd - blockStart));
                SumPartials(state.partials, state.sineTable, byteRate, i, block, values);
              }
              double v = values[std::size_t(frame - blockStart)];
              if (shaped) v = ShapeWithEnvelope(v, double(i) / byteRate * 1000, shape);
              // Both channels of a stereo sound carry the same sample.
              for (int channel = 0; channel < (stereo ? 2 : 1); ++channel) {
                if (sixteen) {
                  const auto u = std::uint16_t(WrapSample16(v));
                  *out++ = std::uint8_t(u);
                  *out++ = std::uint8_t(u >> 8);
                } else {
                  *out++ = WrapSample8(v);
                }
              }
            }
            bytes = run.data();
            return 0;
          });
    }
  }  // the buffer goes before the file is finished
  if (result == 0) state.host->SetWaitCursor(false);
  FinishWaveFile(state, result);
  if (result == 0 && shortened) ShowLengthLimited(state, state.envelope.durationMs);
  return result;
}

}  // namespace tarvelo
