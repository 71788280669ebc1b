#include "score/score_language.h"

#include <array>
#include <bit>
#include <climits>

#include "program/message_table.h"
#include "program/program_state.h"

namespace tarvelo {

namespace {

// 2^(1/12) rounded to single precision: 1.0594630241 (not the nearest float, 1.0594631).
const float kSemitone = std::bit_cast<float>(std::uint32_t{0x3F879C7C});

struct NamedValue {
  std::string_view name;
  float value;
};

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

std::string WithoutBlanks(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (char c : line)
    if (c != ' ') out += c;
  return out;
}

}  // namespace

std::optional<float> NoteFrequency(std::string_view noteText) {
  int octave = 3;
  if (!noteText.empty() && noteText.back() >= '0' && noteText.back() <= '9') {
    octave = noteText.back() - '0';
    noteText.remove_suffix(1);
  }
  for (const auto& note : kNoteNames) {
    if (note.name != noteText) continue;
    // The steps are carried in extended precision and rounded to single precision once;
    // each octave doubles in single precision.
    const long double r = kSemitone;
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
    if (magnitude > std::int64_t(INT32_MAX) + 1) return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) return std::nullopt;
  return std::int32_t(value);
}

std::optional<ScoreError> ParseScoreLines(const std::vector<std::string_view>& lines, std::int32_t sampleRate,
                                          ParsedScore& score, const ProgramState& state) {
  score = ParsedScore{};
  std::array<std::int32_t*, 3> headers{&score.waveform, &score.amplitude, &score.tempo};
  std::size_t headerCount = 0;
  int noteNumber = 0;
  for (std::string_view line : lines) {
    const std::string compact = WithoutBlanks(line);
    if (compact.empty() || compact.starts_with("//")) continue;
    if (headerCount < headers.size()) {
      const auto value = ParseHeaderInteger(line);
      if (!value) return ScoreError{ScoreError::Kind::HeaderNotInteger, IntegerConversionText(state, std::string(line))};
      *headers[headerCount++] = *value;
      if (headerCount < headers.size()) continue;
      // Checked before any duration is computed: a zero tempo would divide by zero, a
      // negative one would give notes without samples.
      if (score.waveform != 1 && score.waveform != 2)
        return ScoreError{ScoreError::Kind::BadWaveform, MessageText(state, kMessageScoreWaveform)};
      if (score.tempo <= 0) return ScoreError{ScoreError::Kind::BadTempo, MessageText(state, kMessageScoreTempo)};
      continue;
    }
    ++noteNumber;
    const std::size_t comma = compact.find(',');
    ScoreNote note;
    note.noteText = comma == std::string::npos ? std::string() : compact.substr(0, comma);
    note.durationText = comma == std::string::npos ? std::string() : compact.substr(comma + 1);
    const auto frequency = NoteFrequency(note.noteText);
    if (!frequency)
      return ScoreError{ScoreError::Kind::BadNote,
                        "Nota: " + std::to_string(noteNumber) + ", " + note.noteText + ", mal escrita"};
    const auto duration = ParseDuration(note.durationText);
    if (!duration)
      return ScoreError{ScoreError::Kind::BadDuration,
                        "Durada: " + std::to_string(noteNumber) + ", " + note.durationText + ", mal escrita"};
    note.frequency = *frequency;
    note.tiedToNext = duration->tiedToNext;
    // Single precision throughout: a "negra" lasts 60 / tempo seconds.
    const float beats = float(sampleRate) * duration->units * 60.0f;
    note.durationSamples = beats / float(std::int64_t(score.tempo) * 16);
    score.notes.push_back(std::move(note));
  }
  // With fewer than three header lines there are no notes, so the unset values are harmless.
  return std::nullopt;
}

std::optional<ScoreError> ParseScore(ProgramState& state, const std::vector<std::string_view>& lines,
                                     std::int32_t sampleRate, ParsedScore& score) {
  auto error = ParseScoreLines(lines, sampleRate, score, state);
  if (!error) return error;
  switch (error->kind) {
    case ScoreError::Kind::BadNote:
    case ScoreError::Kind::BadDuration:
      state.host->ShowBox(BoxKind::Notice, state.host->ApplicationTitle(), error->text);
      break;
    default:
      ShowErrorBox(state, error->text);
  }
  return error;
}

}  // namespace tarvelo
