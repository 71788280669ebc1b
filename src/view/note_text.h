#pragma once

#include <string>

#include "platform/catalogue.h"

namespace tarvelo {

// The nearest equal-tempered note to a frequency in Hz, as "La3: 440 Hz.": its name, its
// octave number (a Si carries the number of the Do above it) and its own frequency with two
// decimals. The notes run from Do0 (32,7 Hz) to Do7 (4186,01 Hz); anything outside reads
// the nearer end. The names are the score's in every language; the frequency is shown with
// the language's decimal separator.
std::string NoteText(double frequency, Language language = Language::Spanish);

// The note NoteText names: "La3" and its own frequency in Hz.
struct NearestNote {
  std::string name;
  double frequency = 0;
};
NearestNote FindNearestNote(double frequency);

}  // namespace tarvelo
