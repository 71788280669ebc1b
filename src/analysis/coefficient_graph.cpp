#include "analysis/coefficient_graph.h"

#include <algorithm>
#include <cmath>

#include "document/number_text.h"
#include "platform/typed_integer.h"
#include "program/message_table.h"
#include "program/program_state.h"

namespace tarvelo {

namespace {

constexpr double kFarOff = 1e6;  // pixels: anything beyond is off every screen

int Pixel(double offset, double base) {
  const double v = base + RoundHalfEven(offset);
  if (std::isnan(v)) return int(base);
  return int(std::clamp(v, -kFarOff, kFarOff));
}

}  // namespace

std::vector<GraphBar> CoefficientGraphBars(const PartialTable& table, double maxX, double maxY) {
  std::vector<GraphBar> bars;
  const int count = std::min<int>(table.count, kMaxPartials);
  if (count <= 0) return bars;
  bars.reserve(std::size_t(count));
  for (int i = 1; i <= count; ++i) {
    const std::size_t e = std::size_t(i);
    double height = std::fabs(table.amplitude[e]);
    if (i < count && table.frequency[e] == table.frequency[e + 1]) {
      height = std::hypot(table.amplitude[e], table.amplitude[e + 1]);
      ++i;  // the cosine half of the pair
    }
    bars.push_back({Pixel(table.frequency[e] / (maxX / 10) * 40, kGraphLeft),
                    Pixel(-(height / (maxY / 10) * 20), kGraphBottom)});
  }
  return bars;
}

std::string GraphAmplitudeLabel(int line, double maxY, Language language) {
  return ShownNumberText(language, line * maxY / 10);
}
std::string GraphFrequencyLabel(int line, double maxX, Language language) {
  return ShownNumberText(language, line * maxX / 10);
}

int CheckGraphMaxima(ProgramState& state, const std::string& yText, const std::string& xText, std::int32_t& maxY,
                     std::int32_t& maxX) {
  const auto y = ParseTypedInteger(yText);
  if (!y || *y < kGraphMaxYLow || *y > kGraphMaxYHigh) {
    ShowInfoBox(state, MessageText(state, kMessageGraphMaxY));
    return kMessageGraphMaxY;
  }
  const auto x = ParseTypedInteger(xText);
  if (!x || *x < kGraphMaxXLow || *x > kGraphMaxXHigh) {
    ShowInfoBox(state, MessageText(state, kMessageGraphMaxX));
    return kMessageGraphMaxX;
  }
  maxY = *y;
  maxX = *x;
  return 0;
}

namespace {

// The smallest round maximum at or above value: its tenth is 1, 2, 2.5 or 5 times a power
// of ten.
double RoundMaximum(double value) {
  const double tenth = value / 10;
  const double power = std::pow(10.0, std::floor(std::log10(tenth)));
  for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (m * power * 10 >= value * (1 - 1e-12)) return m * power * 10;
  return value;
}

}  // namespace

bool FitGraphAxes(const PartialTable& table, double& maxX, double& maxY) {
  double highest = 0, farthest = 0;
  for (std::int32_t i = 1; i <= table.count && i < std::int32_t(table.frequency.size()); ++i) {
    const auto k = std::size_t(i);
    double height = std::abs(table.amplitude[k]);
    if (i < table.count && table.frequency[k] == table.frequency[k + 1]) {  // a sine/cosine pair
      height = std::hypot(table.amplitude[k], table.amplitude[k + 1]);
      ++i;
    }
    highest = std::max(highest, height);
    farthest = std::max(farthest, std::abs(table.frequency[k]));
  }
  if (!(highest > 0) || !(farthest > 0) || !std::isfinite(highest) || !std::isfinite(farthest)) return false;
  maxX = RoundMaximum(farthest);
  maxY = RoundMaximum(highest);
  return true;
}

}  // namespace tarvelo
