#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "document/format_code.h"
#include "program/synth_records.h"

namespace tarvelo {

struct ProgramState;

inline constexpr int kSynthesisExpressions = 1;  // one expression per channel, X = frame number
inline constexpr int kSynthesisPartials = 2;     // the sum of PartialTable, shaped by SynthEnvelope

// The largest data chunk a synthesis writes (about 5.9 s of 44100 Hz, 16-bit stereo).
inline constexpr std::int32_t kMaxSynthesisBytes = 1048576;

// The writer looks for an abort after every this many frames.
inline constexpr std::int32_t kSynthesisPollFrames = 4096;

// Writes a new sound into WorkFile.path from the document's formatCode and, on success,
// opens it as the current, modified sound. Reports its own errors; the code it finished with
// (0, 2018..2021, 2039..2043) is returned for callers that want it.
int WriteSynthesis(ProgramState& state, int mode);

// The number of data bytes of a synthesis of the given format. With applyEnvelope (mode 2
// of a non-uniform sound) durationMs first becomes the sum of the four envelope times plus 1
// ms; a sound over kMaxSynthesisBytes is cut there and durationMs shortened to match. A
// duration of 0 or less gives 0 bytes.
// shortened, when given, tells whether the size limit cut the sound.
std::int32_t SynthesisByteCount(SynthEnvelope& envelope, FormatCode code, bool applyEnvelope,
                                bool* shortened = nullptr);

// round(v) modulo m, in 0..m-1, for a finite v beyond the 32-bit range.
std::int64_t WrappedRoundSlow(double v, double m);

// round(v) modulo m for a finite v, in 0..m-1 (or congruent to it: callers keep the low bits).
inline std::int64_t WrappedRound(double v, double m) {
  if (v > -2147483648.0 && v < 2147483648.0) {
    // Adding and removing 1.5 x 2^52 rounds to the nearest integer, halves to even, exactly
    // as RoundHalfEven does, without its library call.
    constexpr double kMagic = 6755399441055744.0;
    return std::int64_t((v + kMagic) - kMagic);
  }
  return WrappedRoundSlow(v, m);
}

// The sample a value becomes: round half to even, wrapped (never clipped) to 8 bits offset by
// 128 or to signed 16 bits. A value that is not finite gives silence.
inline std::uint8_t WrapSample8(double v) {
  if (!std::isfinite(v)) return 128;
  return std::uint8_t(std::uint64_t(WrappedRound(v, 256.0) + 128) & 0xFF);
}
inline std::int16_t WrapSample16(double v) {
  if (!std::isfinite(v)) return 0;
  return std::int16_t(std::uint16_t(std::uint64_t(WrappedRound(v, 65536.0)) & 0xFFFF));
}

// WrapSample16 (low byte first) or WrapSample8 of v[0..n-1] into out, out + stride, ...
void PutSamples16(const double* v, int n, std::uint8_t* out, int stride);
void PutSamples8(const double* v, int n, std::uint8_t* out, int stride);

// The corner times of the envelope in milliseconds; a phase of length 0 is never entered.
struct EnvelopeShape {
  double attack = 0, decay = 0, e1 = 0, e2 = 0, e3 = 0, release = 0, drop = 0;
};
EnvelopeShape MakeEnvelopeShape(const SynthEnvelope& envelope);
// v shaped for the time g in milliseconds.
double ShapeWithEnvelope(double v, double g, const EnvelopeShape& shape);

// The partial sum (before the envelope) of the frames whose data bytes start at
// firstPosition, firstPosition + blockBytes, ...; one value per element of out.
void SumPartials(const PartialTable& table, const SineTable& sines, std::int32_t byteRate,
                 std::int64_t firstPosition, std::int32_t blockBytes, std::span<double> out);

}  // namespace tarvelo
