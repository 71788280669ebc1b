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

// What the block computation of a song's values shares for the whole song.
struct SongShape {
  static constexpr std::size_t kBlock = 256;
  SongShape(std::int32_t amplitude, std::int32_t waveform);
  std::int32_t amplitude;
  std::int32_t waveform;
  double tolerance;                    // see FillSongBlock
  std::array<double, kBlock> decay{};  // 2^(-k/4000), or 1 without decay
};

// The angle steps of one note's pitch, filled as far as a block needs them.
struct SongSteps {
  float omega = 0;
  std::size_t known = 0;
  std::array<double, SongShape::kBlock> sine{}, cosine{};
};

// The rounded values of samples n .. n + count - 1 (count <= kBlock) of a note with this
// omega: exactly round(SongSampleValue(...)) each. A fast sum from exact anchors is used
// where no number near it could round otherwise, the formula itself elsewhere.
void FillSongBlock(const SongShape& shape, SongSteps& steps, float omega, std::int64_t n, std::size_t count,
                   std::int64_t* out);

// The notes of a song from the first, one at a time.
class SongNotes {
 public:
  virtual ~SongNotes() = default;
  virtual bool Next(ScoreNote& note) = 0;
};

// The notes of a parsed score, in order.
class ParsedScoreNotes final : public SongNotes {
 public:
  explicit ParsedScoreNotes(const ParsedScore& score) : score_(score) {}
  bool Next(ScoreNote& note) override {
    if (at_ == score_.notes.size()) return false;
    note = score_.notes[at_++];
    return true;
  }

 private:
  const ParsedScore& score_;
  std::size_t at_ = 0;
};

// A piece of one note: count samples from phase counter n.
struct NoteSegment {
  float omega;
  std::int64_t n;
  std::int64_t count;
};

// Walks the notes and hands out their samples as segments, carrying the phase counter
// over a tie of equal frequencies.
class NoteWalker {
 public:
  NoteWalker(SongNotes& notes, std::int32_t sampleRate) : notes_(notes), sampleRate_(sampleRate) {}
  // The next at most `most` samples of the current note; false once the song is over.
  bool Next(std::int64_t most, NoteSegment& segment);

 private:
  SongNotes& notes_;
  std::int32_t sampleRate_;
  ScoreNote note_;
  bool havePrevious_ = false, previousTied_ = false;
  float previousFrequency_ = 0;
  float omega_ = 0;
  std::int64_t n_ = 0, remaining_ = 0;
};

// What the writer knows of a song before its first sample: the header and the length.
struct SongPlan {
  std::int32_t waveform = 1;
  std::int32_t amplitude = 0;
  std::int64_t sampleCount = 0;  // as SongSampleCount gives it
};

// How the song is written; the defaults are the program's.
struct SongWriteOptions {
  std::int64_t limitBytes = kSongLimitBytes;
  std::int64_t jobFrames = 65536;  // frames computed together by one worker
  int workers = -1;                // worker threads; -1 chooses by the machine and the song
};

// What a song's writing finished with, and the data chunk's planned size.
struct SongWriteResult {
  int result = 0;
  std::int64_t dataBytes = 0;  // the data chunk's planned size
};

// Writes the notes, read as they are needed, as the new sound in the working file for the
// document's format and ends through the common finishing step; a cut song sets
// SynthEnvelope.durationMs to the length that was kept. The samples are computed ahead by
// worker threads, in jobs of whole frames, and written in order by the calling thread, which
// looks for an abort after every 4096 frames (kSongPollFrames).
inline constexpr std::int64_t kSongPollFrames = 4096;
SongWriteResult WriteSongNotes(ProgramState& state, const SongPlan& plan, SongNotes& notes,
                               const SongWriteOptions& options = {});

// The song command after its dialog: sets the format, resets the document, parses the
// score text (a text of fewer than two lines produces nothing) and writes the song. The
// caller marks the document modified afterwards, whatever happened. The text is read twice
// (a check of every line, then the notes as the writer needs them) and never copied.
struct SongRun {
  bool parsed = false;  // false: nothing was written (too short, or the parse showed its error)
  std::optional<ScoreError> error;
  bool readFailed = false;  // a score file could not be read to its end; nothing was written
  std::size_t noteCount = 0;
  SongWriteResult write;
};
SongRun SynthesizeSong(ProgramState& state, FormatCode formatCode, std::string_view scoreText);
SongRun SynthesizeSong(ProgramState& state, FormatCode formatCode, ScoreText& score);

}  // namespace tarvelo
