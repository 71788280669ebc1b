/*
 * Turns the text of a score into notes, one line at a time. ScoreReader pulls lines from a
 * ScoreText, takes the first three that are neither blank nor comments as waveform, amplitude and
 * tempo, and splits each later one into a note and a duration. The header has to come first
 * because durations are computed from the tempo. The first error is kept and ends the reading;
 * ParseScoreLines gathers the notes and hands that error back, and ParseScore also shows it.
 */
#include "score/score_language.h"

#include <array>
#include <bit>
#include <climits>
#include <cstring>

#include "platform/file_reading.h"
#include "program/message_table.h"
#include "program/program_state.h"

namespace tarvelo {

namespace {

// 2^(1/12) rounded to single precision: 1.0594630241 (not the nearest float, 1.0594631).
const float kSemitone = std::bit_cast<float>(std::uint32_t{0x3F879C7C});

// The value counts semitones above "do" in the note table and sixty-fourths in the duration table.
struct NamedValue {
  std::string_view name;
  float value;
};

// Names must match whole and in lower case, so "Do" is refused.
constexpr std::array<NamedValue, 12> kNoteNames{{{"do", 0},
                                                 {"do#", 1},
                                                 {"re", 2},
                                                 {"re#", 3},
                                                 {"mi", 4},
                                                 {"fa", 5},
                                                 {"fa#", 6},
                                                 {"sol", 7},
                                                 {"sol#", 8},
                                                 {"la", 9},
                                                 {"la#", 10},
                                                 {"si", 11}}};

// Sixty-fourths of a whole note; there is no dotted "rodona".
constexpr std::array<NamedValue, 13> kDurationNames{{{"rodona", 64},
                                                     {"blanca.", 48},
                                                     {"blanca", 32},
                                                     {"negra.", 24},
                                                     {"negra", 16},
                                                     {"corchea.", 12},
                                                     {"corchea", 8},
                                                     {"semicorchea.", 6},
                                                     {"semicorchea", 4},
                                                     {"fusa.", 3},
                                                     {"fusa", 2},
                                                     {"semifusa.", 1.5f},
                                                     {"semifusa", 1}}};

// Only the space character goes; a tab stays and keeps a name from matching.
void RemoveBlanks(std::string_view line, std::string& out) {
  out.clear();
  for (char c : line)
    if (c != ' ') out += c;
}

std::string ScoreLineTooLongText(const ProgramState& state, std::int64_t lineNumber) {
  return FillMessage(MessageText(state, kMessageScoreLineTooLong),
                     {std::to_string(lineNumber), std::to_string(kMaxLineBytes)});
}

// A text of lines already split, as ParseScoreLines is given them.
class LinesScoreText final : public ScoreText {
 public:
  // Keeps a reference, so the vector and the characters it views must outlive this object.
  explicit LinesScoreText(const std::vector<std::string_view>& lines) : lines_(lines) {}
  bool Rewind() override {
    at_ = 0;
    return true;
  }
  bool NextLine(std::string_view& line) override {
    if (at_ == lines_.size()) return false;
    line = lines_[at_++];
    return true;
  }

 private:
  const std::vector<std::string_view>& lines_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<float> NoteFrequency(std::string_view noteText) {
  int octave = 3;
  // Just one digit is taken as the octave: "la12" leaves "la1", which matches no name.
  if (!noteText.empty() && noteText.back() >= '0' && noteText.back() <= '9') {
    octave = noteText.back() - '0';
    noteText.remove_suffix(1);
  }
  for (const auto& note : kNoteNames) {
    if (note.name != noteText) continue;
    // The steps are carried in extended precision and rounded to single precision once;
    // each octave doubles in single precision.
    const long double r = kSemitone;
    // Three semitones above 440 Hz, then four octaves down, is about 32.70 Hz, the "do" of octave
    // 0. For a plain "la" nine steps give about 55 Hz, and the default octave 3 doubles that three
    // times to about 440 Hz.
    const float doOctave0 = float(440.0L * r * r * r / 16.0L);
    long double f = doOctave0;
    for (int k = 0; k < int(note.value); ++k) f *= r;
    float frequency = float(f);
    for (int o = 0; o < octave; ++o) frequency = frequency * 2.0f;
    return frequency;
  }
  return std::nullopt;
}

std::optional<DurationValue> ParseDuration(std::string_view text) {
  bool triplet = false, tied = false;
  // At most one mark is cut off: "negra2/3" gives 16 x 2 / 3, about 10.67 units, while
  // "negra2/3/ll" loses its "/ll" and then matches no name.
  if (text.ends_with("2/3")) {
    triplet = true;
    text.remove_suffix(3);
  } else if (text.ends_with("/ll")) {
    tied = true;
    text.remove_suffix(3);
  }
  for (const auto& d : kDurationNames) {
    if (d.name != text) continue;
    float units = d.value;
    if (triplet) units = units * 2.0f / 3.0f;
    return DurationValue{units, tied};
  }
  return std::nullopt;
}

std::optional<std::int32_t> ParseHeaderInteger(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
  if (i == line.size()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (; i < line.size(); ++i) {
    const char c = line[i];
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // Tested at each digit, so a long number cannot overflow 64 bits. The bound is 2147483648 to
    // let -2147483648 through; the same magnitude without a minus is refused below.
    if (magnitude > std::int64_t(INT32_MAX) + 1) return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) return std::nullopt;
  return std::int32_t(value);
}

bool MemoryScoreText::Rewind() {
  blocks_.Rewind();
  lines_.Restart();
  return true;
}

// Opening also rewinds, so success leaves the reader at the first line.
bool FileScoreText::Open(const std::string& path) { return blocks_.Open(path) && Rewind(); }

bool FileScoreText::Rewind() {
  lines_.Restart();
  return blocks_.Rewind();
}

// False means either the end or an error, which Error() tells apart. Once an error is set, later
// calls read nothing more.
bool ScoreReader::Next(ScoreNote& note) {
  if (error_) return false;
  std::string_view line;
  while (text_.NextLine(line)) {
    // Counts blank and comment lines too, since the too-long message names this number. The mark
    // has to go before the line is examined, or it would spoil a first header value.
    if (++lineNumber_ == 1 && line.starts_with(kUtf8ByteOrderMark)) line.remove_prefix(kUtf8ByteOrderMark.size());
    // A line that long is no note nor header; it is refused rather than held.
    if (text_.LineTooLong() || line.size() > kMaxLineBytes) {
      error_ = ScoreError{ScoreError::Kind::LineTooLong, ScoreLineTooLongText(state_, lineNumber_)};
      return false;
    }
    RemoveBlanks(line, compact_);
    // The blanks are already gone, so an indented "//" is a comment as well.
    if (compact_.empty() || compact_.starts_with("//")) continue;
    if (headerCount_ < 3) {
      // Parses the line as written, not compact_, so that "1 000" is refused rather than read as
      // 1000.
      const auto value = ParseHeaderInteger(line);
      if (!value) {
        error_ = ScoreError{ScoreError::Kind::HeaderNotInteger, IntegerConversionText(state_, std::string(line))};
        return false;
      }
      headers_[headerCount_++] = *value;
      // The checks wait for the third value, so a wrong waveform is reported only then, and ahead
      // of a wrong tempo.
      if (headerCount_ < 3) continue;
      // Checked before any duration is computed: a zero tempo would divide by zero, a
      // negative one would give notes without samples.
      if (Waveform() != 1 && Waveform() != 2) {
        error_ = ScoreError{ScoreError::Kind::BadWaveform, MessageText(state_, kMessageScoreWaveform)};
        return false;
      }
      if (Tempo() <= 0) {
        error_ = ScoreError{ScoreError::Kind::BadTempo, MessageText(state_, kMessageScoreTempo)};
        return false;
      }
      continue;
    }
    // Numbers the notes from 1, leaving out header, blank and comment lines; the note and duration
    // messages name it.
    ++noteNumber_;
    const std::size_t comma = compact_.find(',');
    const std::string_view compact = compact_;
    // Without a comma both texts are empty, and the note lookup below refuses the line.
    if (comma == std::string::npos) {
      note.noteText.clear();
      note.durationText.clear();
    } else {
      note.noteText.assign(compact.substr(0, comma));
      note.durationText.assign(compact.substr(comma + 1));
    }
    const auto frequency = NoteFrequency(note.noteText);
    // The texts of note are already replaced here but its numbers are not, so note is usable only
    // after a true result.
    if (!frequency) {
      error_ = ScoreError{ScoreError::Kind::BadNote, FillMessage(MessageText(state_, kMessageBadNote),
                                                                 {std::to_string(noteNumber_), note.noteText})};
      return false;
    }
    const auto duration = ParseDuration(note.durationText);
    if (!duration) {
      error_ = ScoreError{ScoreError::Kind::BadDuration, FillMessage(MessageText(state_, kMessageBadDuration),
                                                                     {std::to_string(noteNumber_), note.durationText})};
      return false;
    }
    note.frequency = *frequency;
    note.tiedToNext = duration->tiedToNext;
    // Single precision throughout: a "negra" lasts 60 / tempo seconds.
    const float beats = float(sampleRate_) * duration->units * 60.0f;
    // A beat is 16 units, hence the factor 16, taken in 64 bits because a tempo of 134217728 or
    // more would overflow 32. At 44100 Hz and tempo 120 a "negra" lasts 44100 x 16 x 60 / 1920 =
    // 22050 samples.
    note.durationSamples = beats / float(std::int64_t(Tempo()) * 16);
    return true;
  }
  // With fewer than three header lines there are no notes, so the unset values are harmless.
  return false;
}

std::optional<ScoreError> ParseScoreLines(const std::vector<std::string_view>& lines, std::int32_t sampleRate,
                                          ParsedScore& score, const ProgramState& state) {
  // Drops whatever an earlier parse left in a reused score.
  score = ParsedScore{};
  LinesScoreText text(lines);
  ScoreReader reader(text, sampleRate, state);
  ScoreNote note;
  while (reader.Next(note)) score.notes.push_back(note);
  // Copied after an error too; header values not reached are 0.
  score.waveform = reader.Waveform();
  score.amplitude = reader.Amplitude();
  score.tempo = reader.Tempo();
  return reader.Error();
}

void ShowScoreError(ProgramState& state, const ScoreError& error) {
  switch (error.kind) {
    case ScoreError::Kind::BadNote:
    case ScoreError::Kind::BadDuration:
      state.host->ShowBox(BoxKind::Notice, state.host->ApplicationTitle(), error.text);
      break;
    // The two numbered messages are reported by number, so error.text is not used for them.
    case ScoreError::Kind::BadTempo: ReportError(state, kMessageScoreTempo); break;
    case ScoreError::Kind::BadWaveform: ReportError(state, kMessageScoreWaveform); break;
    case ScoreError::Kind::HeaderNotInteger: ShowErrorBox(state, error.text); break;
    case ScoreError::Kind::LineTooLong: ShowInfoBox(state, error.text); break;
  }
}

std::optional<ScoreError> ParseScore(ProgramState& state, const std::vector<std::string_view>& lines,
                                     std::int32_t sampleRate, ParsedScore& score) {
  auto error = ParseScoreLines(lines, sampleRate, score, state);
  // At most one box appears, since parsing stops at the first error.
  if (error) ShowScoreError(state, *error);
  return error;
}

}  // namespace tarvelo
