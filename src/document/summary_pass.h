#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include <span>

#include "document/frame_source.h"
#include "program/sound_document.h"

namespace tarvelo {

// The summary strip's shape: 4096 columns of `width` frames, frames past column 4095
// folded into it.
struct SummaryShape {
  std::int64_t frames = 0;      // sampleCount
  std::int64_t width = 1;       // frames per column; frames past column 4095 fold into it
  std::int32_t blockAlign = 1;  // 1, 2 or 4
  bool wide = false;            // 16-bit samples
  bool stereo = false;
};
// The strip of a sound: width round(frames / 4096), at least 1.
SummaryShape StripShape(const FrameFormat& format);

// Per strip column the largest value above 0 and the smallest at or below 0 of its frames,
// as sample values; a column starts at 0 0.
struct SummaryExtremes {
  std::array<std::int32_t, kSummaryColumns + 1> max1{}, min1{}, max2{}, min2{};
};

struct SummaryReading {
  int threads = 1;                 // 1 reads on the calling thread
  std::int64_t segmentFrames = 1;  // frames of one read, rounded up to whole base blocks
};
// Several threads for long sounds on a machine that has them, one for short ones.
SummaryReading DefaultSummaryReading(const FrameFormat& format);

// The summary of every frame of `source` that its file holds, read in segments, several at
// once on `reading.threads` threads. `progress` is called on the calling thread, in order,
// with the number of leading frames that are done. 0, or 2014 when a segment cannot be read
// whole (`into` is then incomplete).
int ReadSummary(const FrameSource& source, const SummaryReading& reading,
                const std::function<void(std::int64_t)>& progress, FrameSummary& into);

// The strip's columns from the summary.
bool StripExtremes(const FrameSource& source, const FrameSummary& summary, SummaryExtremes& into);

// The empty summary of a sound of `frames` frames, its levels sized, every block empty.
FrameSummary EmptySummary(const FrameFormat& format);
// Stores the extremes of the base blocks that frames [first, last) make, from their raw
// bytes; first is a multiple of kSummaryBaseFrames and last one too unless it ends the
// sound. Blocks of different calls are distinct, so threads may fill their own at once.
void StoreBaseBlocks(const FrameFormat& format, const std::uint8_t* bytes, std::int64_t first, std::int64_t last,
                     FrameSummary& summary);
// Fills every coarser level from the base level once it is whole.
void FinishSummary(FrameSummary& summary);
// Bytes the summary keeps.
std::int64_t SummaryBytes(const FrameSummary& summary);

// How the edges of columns at least a base block wide are met: exactly (the frames between
// the edges and the nearest whole blocks are read), or by the whole base blocks the column
// touches, which may add up to 255 frames of each neighbour and reads no frames at all.
enum class ColumnEdges { Exact, OfBlocks };

// Per column c the extremes of frames [edges[c], edges[c + 1]) (columns.size() ==
// edges.size() - 1, edges ascending, within 0..frames). Whole base blocks come from the
// coarsest level that fits; columns narrower than a base block come from the frames. An
// empty range gives an empty column. False on a read error.
bool ColumnRangeExtremes(const FrameSource& source, const FrameSummary& summary, std::span<const std::int64_t> edges,
                         std::span<ColumnExtremes> columns, ColumnEdges exactness);
// The extremes of each of columns.size() columns covering frames [first, first + count)
// evenly; a column narrower than a frame shows the frame it lies on.
bool QueryColumns(const FrameSource& source, const FrameSummary& summary, std::int64_t first, std::int64_t count,
                  std::span<ColumnExtremes> columns, ColumnEdges exactness = ColumnEdges::OfBlocks);

}  // namespace tarvelo
