#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/line_reader.h"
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
    LineTooLong,       // information box: message kMessageScoreLineTooLong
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

// The lines of a score's text one at a time, split as a text box splits them (CR LF, CR or
// LF; a break at the very end starts no other line), so that no copy of the text is kept.
class ScoreText {
 public:
  virtual ~ScoreText() = default;
  // Back to the first line; false when the text cannot be read again.
  virtual bool Rewind() = 0;
  // The next line without its break, valid until the next call; false at the end.
  virtual bool NextLine(std::string_view& line) = 0;
  // A read error ended the lines early.
  virtual bool Failed() const { return false; }
  // The line NextLine gave last was longer than kMaxLineBytes, and is given empty.
  virtual bool LineTooLong() const { return false; }
};

// A text in memory (the score memo's).
class MemoryScoreText final : public ScoreText {
 public:
  explicit MemoryScoreText(std::string_view text) : blocks_(text) {}
  bool Rewind() override;
  bool NextLine(std::string_view& line) override { return lines_.Next(line); }
  bool LineTooLong() const override { return lines_.TooLong(); }

 private:
  MemoryTextBlocks blocks_;
  LineReader lines_{blocks_};
};

// A score file read in blocks of 1 MiB.
class FileScoreText final : public ScoreText {
 public:
  bool Open(const std::string& path);  // false for a missing file or a directory
  bool Rewind() override;
  bool NextLine(std::string_view& line) override { return lines_.Next(line); }
  bool LineTooLong() const override { return lines_.TooLong(); }
  bool Failed() const override { return blocks_.Failed(); }

 private:
  FileTextBlocks blocks_;
  LineReader lines_{blocks_};
};

// The notes of a score, parsed one line at a time: only the current line is held. A text
// that starts with a UTF-8 byte-order mark is read without it.
class ScoreReader {
 public:
  ScoreReader(ScoreText& text, std::int32_t sampleRate, const ProgramState& state)
      : text_(text), sampleRate_(sampleRate), state_(state) {}
  // The next note, in text order; false at the end of the score or at its first error.
  bool Next(ScoreNote& note);
  const std::optional<ScoreError>& Error() const { return error_; }
  // The header values read so far (0 for those not reached).
  std::int32_t Waveform() const { return headers_[0]; }
  std::int32_t Amplitude() const { return headers_[1]; }
  std::int32_t Tempo() const { return headers_[2]; }

 private:
  ScoreText& text_;
  std::int32_t sampleRate_;
  const ProgramState& state_;
  std::int32_t headers_[3] = {0, 0, 0};
  std::size_t headerCount_ = 0;
  int noteNumber_ = 0;
  std::int64_t lineNumber_ = 0;
  std::optional<ScoreError> error_;
  std::string compact_;  // the current line without its blanks
};

// Parses the lines of a score for sampleRate. Fills score and returns nothing on success;
// otherwise the first error, with score left incomplete. Shows nothing.
std::optional<ScoreError> ParseScoreLines(const std::vector<std::string_view>& lines, std::int32_t sampleRate,
                                          ParsedScore& score, const ProgramState& state);

// Shows a parse error as the program does: a plain box for a note or a duration, the
// integer-conversion error box for a header line, and the numbered messages through
// ReportError.
void ShowScoreError(ProgramState& state, const ScoreError& error);

// As ParseScoreLines, and shows the error's box through the host.
std::optional<ScoreError> ParseScore(ProgramState& state, const std::vector<std::string_view>& lines,
                                     std::int32_t sampleRate, ParsedScore& score);

}  // namespace tarvelo
