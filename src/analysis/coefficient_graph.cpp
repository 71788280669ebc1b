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

std::string GraphAmplitudeLabel(int line, double maxY) { return NumberText(line * maxY / 10); }
std::string GraphFrequencyLabel(int line, double maxX) { return NumberText(line * maxX / 10); }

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

}  // namespace tarvelo
