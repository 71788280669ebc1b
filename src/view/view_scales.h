#pragma once

#include <string>
#include <vector>

namespace tarvelo {

struct ProgramState;

// The time ruler over the view and the amplitude scale beside each channel, following the
// zoom: where their marks go and what they say.
enum class RulerUnit { None = 0, Seconds = 1, Milliseconds = 2, Frames = 3 };

struct ScaleMark {
  int position = 0;  // a column of the view, or a row
  std::string label;
};

// Marks at a round step (1, 2 or 5 times a power of ten of the unit) at least minSpacing
// columns apart, over the columns 0 .. width-1.
std::vector<ScaleMark> RulerMarks(const ProgramState& state, RulerUnit unit, int width, int minSpacing = 90);
// The values of the level lines of a channel, from its top row to its bottom row: nine
// marks from full scale to minus full scale, divided by the vertical zoom.
std::vector<ScaleMark> AmplitudeMarks(const ProgramState& state, int channel);

}  // namespace tarvelo
