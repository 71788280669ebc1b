#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "document/format_code.h"
#include "score/score_language.h"

namespace tarvelo {

struct ProgramState;

// The most data bytes a song writes; a longer song is cut there.
inline constexpr std::int64_t kSongLimitBytes = 268'435'456;

// round(durationSamples) of every note, negative ones as 0, summed.
std::int64_t SongSampleCount(const ParsedScore& score);

// Radians per sample of a note, rounded to single precision.
float NoteOmega(float frequency, std::int32_t sampleRate);

// The song's value at phase counter n of a note, as the plain formula gives it in single
// precision: sin(n * omega) * amplitude, times 2^(-n/4000) for waveform 2.
float SongSampleValue(float omega, std::int64_t n, std::int32_t amplitude, std::int32_t waveform);

// The song's samples in order, note by note, each already rounded to the nearest integer
// (halves to even): round(SongSampleValue(...)), with the phase carried over a tie of
// equal frequencies. Nothing is stored beyond one note's state, so any length costs the
// same memory. The values equal the plain formula's exactly: a fast recurrence is used
// where its result cannot differ, the formula itself elsewhere.
class SongSampleGenerator {
 public:
  SongSampleGenerator(const ParsedScore& score, std::int32_t sampleRate);
  // Up to capacity values into out; fewer only at the end of the song (0 once it is over).
  std::size_t Next(std::int64_t* out, std::size_t capacity);

  static constexpr std::size_t kBlock = 256;

 private:
  bool StartNextNote();
  void FillBlock(std::int64_t* out, std::size_t count);

  const ParsedScore& score_;
  std::int32_t sampleRate_;
  std::size_t noteIndex_ = 0;   // the next note to start
  std::int64_t remaining_ = 0;  // samples left in the current note
  std::int64_t n_ = 0;          // phase counter of the current note
  float omega_ = 0;
  double amplitude_ = 0, tolerance_ = 0;
  bool decays_ = false;
  // Within a block of kBlock samples the angle and decay are the block's first ones
  // combined with these steps of k samples, k < kBlock.
  std::array<double, kBlock> stepCosine_{}, stepSine_{}, stepDecay_{};
  std::size_t stepsKnown_ = 0;  // entries of the step tables computed for omega_
  std::array<double, kBlock> low_{}, high_{};
};

// Writes the parsed score as the new sound in the working file for the document's format
// and ends through the common finishing step. Returns the result it finished with; a cut
// song sets SynthEnvelope.durationMs to the length that was kept.
struct SongWriteResult {
  int result = 0;
  std::int64_t dataBytes = 0;  // the data chunk's planned size
};
SongWriteResult WriteSong(ProgramState& state, const ParsedScore& score);

// The song command after its dialog: sets the format, resets the document, parses the
// score text (a text of fewer than two lines produces nothing) and writes the song. The
// caller marks the document modified afterwards, whatever happened.
struct SongRun {
  bool parsed = false;  // false: nothing was written (too short, or the parse showed its error)
  std::optional<ScoreError> error;
  std::size_t noteCount = 0;
  SongWriteResult write;
};
SongRun SynthesizeSong(ProgramState& state, FormatCode formatCode, std::string_view scoreText);

}  // namespace tarvelo
