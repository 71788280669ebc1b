#include "view/note_text.h"

#include <array>
#include <cmath>

#include "document/number_text.h"

namespace tarvelo {

namespace {

// Index n mod 12: n = 1 is the lowest Do, so multiples of 12 are Si.
constexpr std::array<const char*, 12> kNoteNames = {"Si", "Do", "Do#", "Re", "Re#", "Mi",
                                                    "Fa", "Fa#", "Sol", "Sol#", "La", "La#"};
constexpr int kHighestNote = 85;  // Do7

}  // namespace

NearestNote FindNearestNote(double frequency) {
  const double r = std::pow(2.0, 1.0 / 12.0);
  const double halfStep = std::sqrt(r);
  // 45 semitones below La3 = 440 Hz.
  double g = 440.0 / std::pow(r, 45);
  int n = 1;
  // Walk up to the first note above the frequency; g is always the frequency of note n.
  while (n < kHighestNote && frequency >= g) {
    g *= r;
    ++n;
  }
  // The note below is nearer when the frequency lies under the geometric middle. This holds
  // also when the walk ran out at the highest Do, so that 4000 Hz reads Si7, not Do7.
  if (n > 1 && frequency < g / halfStep) {
    g /= r;
    --n;
  }
  return {std::string(kNoteNames[std::size_t(n % 12)]) + NumberText(n / 12), g};
}

std::string NoteText(double frequency, Language language) {
  const NearestNote note = FindNearestNote(frequency);
  return note.name + ": " + ShownNumberText(language, RoundHalfEven(note.frequency * 100) / 100) + " Hz.";
}

}  // namespace tarvelo
