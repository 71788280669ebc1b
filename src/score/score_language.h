#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memo_lines.h"

namespace tarvelo {

struct ProgramState;

// One note of a score: its pitch, its length in samples (not yet rounded) and whether it
// carries the tie mark "/ll".
struct ScoreNote {
  float frequency = 0;        // Hz
  float durationSamples = 0;  // at the sample rate the score was parsed for
  bool tiedToNext = false;
  std::string noteText, durationText;  // the two halves of the line as written, without blanks
};

// A parsed score: the three header values and the notes in text order (any number of them).
struct ParsedScore {
  std::int32_t waveform = 0;   // 1 pure sine, 2 sine with exponential decay
  std::int32_t amplitude = 0;  // peak, in sample units
  std::int32_t tempo = 0;      // beats per minute, one beat = one "negra"
  std::vector<ScoreNote> notes;
};

// Why a parse ended without result, with the text the user is shown.
struct ScoreError {
  enum class Kind {
    HeaderNotInteger,  // error box: the shared integer-conversion text
    BadNote,           // plain box: "Nota: N, TEXT, mal escrita"
    BadDuration,       // plain box: "Durada: N, TEXT, mal escrita"
    BadTempo,          // error box: message kMessageScoreTempo
    BadWaveform,       // error box: message kMessageScoreWaveform
  };
  Kind kind;
  std::string text;
};

// "do".."si" with an optional octave digit (3 when absent) to Hz, in the single-precision
// steps the language fixes; nothing for an invalid note text.
std::optional<float> NoteFrequency(std::string_view noteText);

// A duration name with its optional "2/3" or "/ll" mark, in sixty-fourths of a whole note
// (a triplet already taken as two thirds); nothing for an invalid text.
struct DurationValue {
  float units;
  bool tiedToNext;
};
std::optional<DurationValue> ParseDuration(std::string_view durationText);

// A decimal integer with blanks allowed only before it, optionally signed, within 32 bits.
std::optional<std::int32_t> ParseHeaderInteger(std::string_view line);

// Parses the lines of a score for sampleRate. Fills score and returns nothing on success;
// otherwise the first error, with score left incomplete. Shows nothing.
std::optional<ScoreError> ParseScoreLines(const std::vector<std::string_view>& lines, std::int32_t sampleRate,
                                          ParsedScore& score, const ProgramState& state);

// As ParseScoreLines, and shows the error's box through the host.
std::optional<ScoreError> ParseScore(ProgramState& state, const std::vector<std::string_view>& lines,
                                     std::int32_t sampleRate, ParsedScore& score);

}  // namespace tarvelo
