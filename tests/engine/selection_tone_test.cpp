#include <gtest/gtest.h>

#include <string>

#include "engine/selection_test_sound.h"
#include "view/readout.h"
#include "view/selection.h"

namespace tarvelo {
namespace {

// The precise frequency of a read-out line, from its decimal-comma text.
double PreciseFrequency(std::string line) {
  const std::string key = "Frecuencia precisa: ";
  const auto at = line.find(key);
  if (at == std::string::npos) return -1;
  line = line.substr(at + key.size());
  for (char& c : line)
    if (c == ',') c = '.';
  return std::stod(line);
}

// Tones made by sox, measured as a student would: a right click, then one just right of the
// crossing it found.
TEST(SelectionTone, TwoRightClicksMeasureARealTone) {
  if (!test::HaveProgram("sox")) GTEST_SKIP() << "sox is not installed";
  const struct {
    int rate, bits, channels;
    double frequency;
    int row;  // channel 1's area, or channel 2's for a stereo sound
    const char* note;
  } tones[] = {
      {44100, 16, 1, 440, 150, "La3: 440 Hz."},
      {11025, 8, 2, 261.63, 480, "Do3: 261,63 Hz."},
      {22050, 16, 2, 1000, 150, "Si5: 987,77 Hz."},
  };
  for (const auto& t : tones) {
    test::TempDir dir;
    const std::string path = dir.file("tone.wav");
    int code = -1;
    test::RunCommand("sox -n -D -r " + std::to_string(t.rate) + " -b " + std::to_string(t.bits) + " -c " +
                         std::to_string(t.channels) + " " + path + " synth 0.3 sine " + std::to_string(t.frequency) +
                         " vol 0.8",
                     &code);
    ASSERT_EQ(code, 0);
    test::SoundSession s;
    ResetDocument(s.state);
    ASSERT_EQ(ReadWaveFile(s.state, path), 0);
    s.state.view.clientRect = {0, 0, 1024, 725};
    FormMouseDown(s.state, MouseButton::Right, false, 5, t.row);
    const int first = s.state.view.selectionAnchor;
    FormMouseDown(s.state, MouseButton::Right, false, first + 1, t.row);
    ASSERT_GT(s.state.view.selectionEnd, first) << t.frequency;
    const std::string line = SelectionReadout(s.state).second;
    EXPECT_NEAR(PreciseFrequency(line), t.frequency, t.frequency * 0.002) << line;
    EXPECT_TRUE(line.ends_with(t.note)) << line;
  }
}

}  // namespace
}  // namespace tarvelo
