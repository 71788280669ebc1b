#include <gtest/gtest.h>

#include "view/note_text.h"

namespace tarvelo {
namespace {

TEST(NoteText, NearestEqualTemperedNote) {
  const struct {
    double frequency;
    const char* text;
  } cases[] = {
      {440, "La3: 440 Hz."},
      {10, "Do0: 32,7 Hz."},  // below the lowest note
      {0, "Do0: 32,7 Hz."},
      {-5, "Do0: 32,7 Hz."},
      {32.70, "Do0: 32,7 Hz."},
      {34, "Do#0: 34,65 Hz."},
      {60, "Si1: 61,74 Hz."},  // a Si carries the octave of the Do above it
      {261.63, "Do3: 261,63 Hz."},
      {452.8, "La3: 440 Hz."},  // the middle between La3 and La#3 is 452,89
      {452.95, "La#3: 466,16 Hz."},
      {3951.07, "Si7: 3951,07 Hz."},
      {3952, "Si7: 3951,07 Hz."},  // the walk runs out here and still steps back
      {4000, "Si7: 3951,07 Hz."},
      {4066.8, "Si7: 3951,07 Hz."},  // the middle between Si7 and Do7 is 4066,84
      {4066.9, "Do7: 4186,01 Hz."},
      {4186.01, "Do7: 4186,01 Hz."},
      {10000, "Do7: 4186,01 Hz."},  // above the highest note
  };
  for (const auto& c : cases) EXPECT_EQ(NoteText(c.frequency), c.text) << c.frequency;
}

}  // namespace
}  // namespace tarvelo
