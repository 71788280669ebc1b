#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "program/sound_document.h"

namespace tarvelo {

class FrameSource;

// The waveform's geometry at any scale, drawn alike by the window and by the command line's
// pictures: a polyline per channel (each column from the maximum to the minimum of its
// frames when several share it, the line from frame to frame when each has a column or
// more), and at the closest zoom a point on a stem from the zero row for every frame.
struct WavePoint {
  int x = 0, y = 0;
};
struct WaveShape {
  std::vector<WavePoint> line;
  std::vector<WavePoint> stems;  // the frames' points; their stems run to the zero row
};

// Row of a sample value.
using ValueRow = std::function<int(std::int32_t value)>;

// The shapes of every channel (shapes[0] channel 1, shapes[1] channel 2 of a stereo sound)
// in columns 0 .. width-1 from frame `first`, framesPerColumn frames a column, read once
// for both. rows[c] gives channel c + 1's rows. False when the sound cannot be read.
bool MappedWaveShapes(const FrameSource& source, const FrameSummary& summary, std::int64_t first,
                      double framesPerColumn, int width, const ValueRow rows[2], WaveShape shapes[2]);

// A channel's rows for a picture: the band of rows [top, top + height) with its zero in the
// middle, full scale reaching its edges, times the vertical zoom.
ValueRow BandRows(int top, int height, std::int32_t bitsPerSample, int verticalZoom);

}  // namespace tarvelo
