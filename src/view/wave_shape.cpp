#include "view/wave_shape.h"

#include <algorithm>
#include <cmath>

#include "document/frame_source.h"
#include "document/number_text.h"
#include "document/summary_pass.h"
#include "view/view_zoom.h"

namespace tarvelo {

bool MappedWaveShapes(const FrameSource& source, const FrameSummary& summary, std::int64_t first,
                      double framesPerColumn, int width, const ValueRow rows[2], WaveShape shapes[2]) {
  const int channels = source.Format().channels == 2 ? 2 : 1;
  for (int c = 0; c < 2; ++c) {
    shapes[c].line.clear();
    shapes[c].stems.clear();
  }
  if (width <= 0) return true;
  if (framesPerColumn < 1) {
    // Each frame on a column of its own: the line through them, one frame past each edge so
    // that the line runs out of the window rather than stopping short of it.
    const std::int64_t from = std::max<std::int64_t>(0, first - 1);
    const std::int64_t to = first + std::int64_t(std::ceil(width * framesPerColumn)) + 1;
    std::vector<std::int32_t> values(std::size_t((to - from + 1) * channels));
    const std::int64_t got = source.ReadFrames(from, to - from + 1, values.data());
    if (got < 0) return false;
    const bool stems = 1 / framesPerColumn >= kStemColumnsPerFrame;
    for (int c = 0; c < channels; ++c) {
      for (std::int64_t i = 0; i < got; ++i) {
        const int x = int(RoundToInt64(double(from + i - first) / framesPerColumn));
        const WavePoint p{x, rows[c](values[std::size_t(i * channels + c)])};
        shapes[c].line.push_back(p);
        if (stems && x >= 0 && x < width) shapes[c].stems.push_back(p);
      }
    }
    return true;
  }
  std::vector<ColumnExtremes> columns(static_cast<std::size_t>(width));
  const auto count = std::int64_t(std::ceil(double(width) * framesPerColumn));
  if (!QueryColumns(source, summary, first, count, columns)) return false;
  for (int c = 0; c < channels; ++c) {
    shapes[c].line.reserve(std::size_t(width) * 2);
    for (int x = 0; x < width; ++x) {
      const ColumnExtremes& e = columns[std::size_t(x)];
      if (e.Empty()) break;  // the sound ends here
      const std::int32_t lo = c == 1 ? e.min2 : e.min1, hi = c == 1 ? e.max2 : e.max1;
      shapes[c].line.push_back({x, rows[c](hi)});
      if (hi != lo) shapes[c].line.push_back({x, rows[c](lo)});
    }
  }
  return true;
}

ValueRow BandRows(int top, int height, std::int32_t bitsPerSample, int verticalZoom) {
  const double half = height / 2.0;
  const double full = bitsPerSample == 8 ? 128.0 : 32768.0;
  const double scale = half / full * std::max(1, verticalZoom);
  const double zero = top + half;
  const int last = top + std::max(1, height) - 1;
  // A zoomed wave runs into the band's edges rather than out of it.
  return [=](std::int32_t value) { return std::clamp(int(std::floor(zero - value * scale)), top, last); };
}

}  // namespace tarvelo
