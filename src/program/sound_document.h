#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/riff_file.h"

namespace tarvelo {

// 0..11: 4 x rate index (11025, 22050, 44100 Hz) + 2 x (16 bits) + (stereo); the output
// format of the producers.
using FormatCode = std::int32_t;

constexpr int kViewFrames = 4096;      // frames the view holds at the default mapping
constexpr int kSummaryColumns = 4096;  // columns of the summary strip
constexpr int kTransferBufferBytes = 32768;
constexpr int kViewBufferBytes = 16384;  // 4096 frames of at most 4 bytes

// The smallest and largest value of each channel over some frames; min > max when the
// frames were none. Values are in the sound's own scale (-128..127 or -32768..32767).
struct ColumnExtremes {
  std::int32_t min1 = INT32_MAX, max1 = INT32_MIN, min2 = INT32_MAX, max2 = INT32_MIN;
  bool Empty() const { return min1 > max1; }
};

// One level of the summary: per block of blockFrames frames (the last one may be shorter),
// per channel, the minimum then the maximum. 8-bit sounds keep them in `narrow`, the others
// in `wide`, so that the summary stays under 1 % of the sound's bytes.
struct SummaryLevel {
  std::int64_t blockFrames = 0;
  std::int64_t blocks = 0;
  std::vector<std::int8_t> narrow;
  std::vector<std::int16_t> wide;
};

// The extremes of the whole sound at every scale, built once when it opens: levels[0] has
// blocks of kSummaryBaseFrames frames, each next level blocks kSummaryLevelGrowth times as
// long, up to one block for the whole sound.
constexpr std::int64_t kSummaryBaseFrames = 256;
constexpr std::int64_t kSummaryLevelGrowth = 8;
struct FrameSummary {
  std::int32_t channels = 1;
  std::int64_t frames = 0;
  std::vector<SummaryLevel> levels;
};

// The current sound: its format, sizes, the open file and its chunks, name and flags.
struct SoundDocument {
  FormatCode formatCode = 0;
  std::int32_t channels = 1;
  std::int32_t bitsPerSample = 8;
  std::int32_t sampleRate = 11025;
  std::int32_t blockAlign = 0;
  std::int32_t sampleCount = 0;
  std::int64_t dataOffset = 0;  // a LIST chunk before the sound can put it past 2 GB

  RiffFile file;
  ChunkInfo riffChunk, listChunk, icopChunk, fmtChunk, dataChunk;

  bool isOpen = false;
  bool modified = false;
  std::string documentName;  // at most 255 characters

  // The raw bytes of the view; lives as long as the main window.
  std::vector<std::uint8_t> viewBuffer = std::vector<std::uint8_t>(kViewBufferBytes);
  // The extremes of the open sound at every scale.
  FrameSummary summary;

  // What the reader found in a file it refused for its sample size, channel count, rate or
  // format length; the report names it.
  std::int64_t refusedValue = 0;
  // Set when the opened file could not be shown as it lies and its 16-bit copy in the
  // working file is shown instead: what the original held. Empty otherwise.
  std::string convertedFrom;
  // Set when the opened file went through the decoder: its container and codec ("mp4/aac").
  std::string decodedSource;
  // What the decoder refused: the file's name and what is wrong with it, for the report.
  std::string refusedName;
  std::string refusedDetail;
};

// A rectangle of client pixels, right and bottom exclusive as the toolkit gives them.
struct ClientRect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// What is on the screen: the mapping of frames to columns, the frames of the view, the
// strip's columns, the selections and the display options. Rows and pixels are the view
// layer's, computed from these.
struct ViewState {
  // The mapping: column c shows frames from viewStart + c x framesPerColumn on; below 1 a
  // frame spans several columns. The default shows 4096 frames, one a column.
  std::int32_t viewStart = 0;
  double framesPerColumn = 1.0;
  // The frames the view holds from viewStart on (at most 4096; fewer at the end of the sound).
  std::int32_t viewCount = 0;
  std::array<std::int32_t, kViewFrames + 1> values1{}, values2{};
  // The summary strip: per column the largest value above 0 and the smallest at or below 0.
  std::array<ColumnExtremes, kSummaryColumns + 1> strip{};

  // The waveform's rows per unit of value are multiplied by this, 1..64.
  std::int32_t verticalZoom = 1;
  // Rows from each channel's zero row to its edges: 128, more in a window taller than the
  // default, so that the channels share its height.
  std::int32_t channelHalfRows = 128;
  // The time ruler's unit (0 none, 1 seconds, 2 milliseconds, 3 frames) and the amplitude
  // scale beside the channels; neither is shown at first.
  std::int32_t rulerUnit = 0;
  bool showAmplitudeScale = false;
  // While playing: the frame being heard, and where the view was before it followed it.
  std::int64_t playCursor = -1;
  std::int64_t viewStartBeforePlayback = -1;

  // Selections. Mode: 0 none, 1 channel 1, 2 channel 2, 10 a mono sound, 20 both channels.
  // The channel selection's ends are frames counted from viewStart (the view's columns at
  // one frame a column).
  std::int32_t selectionMode = 0;
  std::int32_t selectionAnchor = 0;
  std::int32_t selectionEnd = 0;
  bool dragging = false;
  std::int32_t previewState = 0;  // summary strip: 0 none, 1 a point, 2 a range
  std::int32_t previewStart = 0;
  std::int32_t previewEnd = 0;
  ClientRect clientRect;

  bool showToolBar = true;
  bool showSummary = true;
  bool showStatusBar = true;
  bool showZeroLevel = true;
  bool showVerticalLines = true;
  bool showHorizontalLines = true;
  bool reserveScrollBar = true;
};

// The working WAV file every producer writes, and the directory it lives in.
struct WorkFile {
  std::string path;              // empty when no free name was found
  std::string programDirectory;  // with its trailing separator
  // The directory opened once at start-up: every working file is made and opened relative
  // to it. -1 where none was opened (paths are then taken as they are).
  int folderFd = -1;
  // The working file held open with an exclusive lock for the whole run, so that another
  // instance can tell it from one a dead instance left behind. -1 when none.
  int lockFd = -1;
};

}  // namespace tarvelo
