#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/riff_file.h"
#include "program/sound_document.h"

namespace tarvelo {

// What the summary pass needs to know of a sound's data.
struct SummaryShape {
  std::int64_t frames = 0;      // sampleCount
  std::int64_t width = 1;       // frames per column; frames past column 4095 fold into it
  std::int32_t blockAlign = 1;  // 1, 2 or 4
  bool wide = false;            // 16-bit samples
  bool stereo = false;
};

// Per column the largest value above 0 and the smallest at or below 0 of its frames, as
// sample values; a column starts at 0 0.
struct SummaryExtremes {
  std::array<std::int32_t, kSummaryColumns + 1> max1{}, min1{}, max2{}, min2{};
};

// Folds frames [first, last), whose bytes begin at `bytes`, into their columns of `into`.
// Folding is associative: any split of the frames gives the frame-by-frame result.
void FoldFrames(const SummaryShape& shape, const std::uint8_t* bytes, std::int64_t first, std::int64_t last,
                SummaryExtremes& into);

struct SummaryReading {
  int threads = 1;                   // 1 reads on the calling thread
  std::int64_t segmentFrames = 1;    // frames of one read
};
// Several threads for long sounds on a machine that has them, one for short ones.
SummaryReading DefaultSummaryReading(const SummaryShape& shape);

// The extremes of every frame of a data chunk that the file holds whole, read with ReadAt
// from dataOffset in segments, several at once on `reading.threads` threads. `progress` is
// called on the calling thread, in order, with the number of leading frames that are done.
// 0, or 2014 when a segment cannot be read whole (`into` is then incomplete).
int ReadSummary(const RiffFile& file, std::int64_t dataOffset, const SummaryShape& shape,
                const SummaryReading& reading, const std::function<void(std::int64_t)>& progress,
                SummaryExtremes& into);

}  // namespace tarvelo
