/*
 * Turns the current view into positioned labels for the time ruler and the amplitude scale.
 * RulerMarks picks a round step in the chosen unit, walks its multiples over the shown frames and
 * maps them back to columns. AmplitudeMarks takes its rows from the view's layout and its values
 * from the sample size and vertical zoom. Both read the state without changing it.
 */
#include "view/view_scales.h"

#include <cmath>

#include "document/number_text.h"
#include "program/program_state.h"
#include "view/layout.h"
#include "view/view_zoom.h"

namespace tarvelo {

namespace {

// The smallest of 1, 2, 5 x 10^k that is at least x.
double RoundStep(double x) {
  const double power = std::pow(10.0, std::floor(std::log10(x)));
  // The tolerance keeps an x that lies a rounding error above a step from jumping to the next one.
  // For x = 230 the power is 100, and 500 is the first candidate that reaches it.
  for (const double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= x * (1 - 1e-12)) return m * power;
  return 10 * power;
}

}  // namespace

std::vector<ScaleMark> RulerMarks(const ProgramState& state, RulerUnit unit, int width, int minSpacing) {
  std::vector<ScaleMark> marks;
  const ViewState& view = state.view;
  const double rate = state.document.sampleRate;
  if (unit == RulerUnit::None || width <= 0 || rate <= 0) return marks;
  const double framesPerUnit = unit == RulerUnit::Seconds ? rate : unit == RulerUnit::Milliseconds ? rate / 1000 : 1;
  const double fpc = AtOriginalSize(view) ? 1.0 : view.framesPerColumn;
  // Frames never split: a step of at least one frame.
  double step = RoundStep(std::max(minSpacing * fpc / framesPerUnit, 1 / framesPerUnit));
  if (unit == RulerUnit::Frames) step = std::max(1.0, step);
  const double first = view.viewStart / framesPerUnit;
  const double last = (view.viewStart + width * fpc) / framesPerUnit;
  // Multiplying k by the step avoids the error that repeated adding would build up. At 44100 Hz,
  // one frame a column and 90 columns of spacing, 90 / 44100 = 0.00204 s gives a step of 0.005 s,
  // or 220.5 columns.
  for (double k = std::ceil(first / step); k * step <= last && marks.size() < 1000; ++k) {
    const double value = k * step;
    const double column = (value * framesPerUnit - view.viewStart) / fpc;
    // Six significant decimals at most, as every number the program writes.
    marks.push_back({int(std::lround(column)), ShownNumberText(state.language, RoundHalfEven(value * 1e6) / 1e6)});
  }
  return marks;
}

std::vector<ScaleMark> AmplitudeMarks(const ProgramState& state, int channel) {
  const ViewLayout layout = ComputeLayout(state.view, state.document.channels);
  const int zero = channel == 2 ? layout.zero2 : layout.zero1;
  const int bottom = channel == 2 ? layout.bottom2 : layout.bottom1;
  const double full = (state.document.bitsPerSample == 8 ? 128.0 : 32768.0) / state.view.verticalZoom;
  std::vector<ScaleMark> marks;
  for (int i = 4; i >= -4; --i) {
    // Rows grow downwards, so i = 4 lands as far above the zero row as the bottom lies below it.
    const int row = zero + int(RoundToInt64(double(bottom - zero) / 4.0 * -i));
    marks.push_back({row, ShownNumberText(state.language, RoundHalfEven(full * i / 4 * 100) / 100)});
  }
  return marks;
}

}  // namespace tarvelo
