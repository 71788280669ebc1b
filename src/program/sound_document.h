#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/riff_file.h"

namespace tarvelo {

// 0..11: 4 x rate index (11025, 22050, 44100 Hz) + 2 x (16 bits) + (stereo); the output
// format of the producers.
using FormatCode = std::int32_t;

constexpr int kViewFrames = 4096;         // frames in the view, one per pixel column
constexpr int kSummaryColumns = 4096;     // columns of the summary strip
constexpr int kTransferBufferBytes = 32768;
constexpr int kViewBufferBytes = 16384;   // 4096 frames of at most 4 bytes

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
  bool audioBusy = false;
  std::string documentName;  // at most 255 characters

  // Held only while someone streams sound data (the summary pass, the writers, a copy).
  std::vector<std::uint8_t> transferBuffer;
  std::int64_t cachedBlock = -1;  // which 32768-byte block of the data transferBuffer holds
  // The raw bytes of the view; lives as long as the main window.
  std::vector<std::uint8_t> viewBuffer = std::vector<std::uint8_t>(kViewBufferBytes);

  // What the reader found in a file it refused for its sample size, channel count, rate or
  // format length; the report names it.
  std::int64_t refusedValue = 0;
  // Set when the opened file could not be shown as it lies and its 16-bit copy in the
  // working file is shown instead: what the original held. Empty otherwise.
  std::string convertedFrom;
};

// A rectangle of client pixels, right and bottom exclusive as the toolkit gives them.
struct ClientRect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// What is on the screen: the frames of the view, the summary strip, the selections, the
// layout rows and the display options.
struct ViewState {
  std::int32_t viewStart = 0;
  std::int32_t viewCount = 0;
  std::array<std::int32_t, kViewFrames + 1> values1{}, values2{};
  std::array<std::int32_t, kViewFrames + 1> rows1{}, rows2{};
  std::array<std::int32_t, kSummaryColumns + 1> summaryMax1{}, summaryMin1{}, summaryMax2{}, summaryMin2{};

  // Selections. Mode: 0 none, 1 channel 1, 2 channel 2, 10 a mono sound, 20 both channels.
  std::int32_t selectionMode = 0;
  std::int32_t selectionAnchor = 0;
  std::int32_t selectionEnd = 0;
  bool dragging = false;
  std::int32_t previewState = 0;  // summary strip: 0 none, 1 a point, 2 a range
  std::int32_t previewStart = 0;
  std::int32_t previewEnd = 0;
  ClientRect clientRect;

  // Layout, in client pixel rows.
  std::int32_t gap = 5;
  std::int32_t top = 34;
  std::int32_t zero1 = 167, top1 = 39, bottom1 = 295;
  std::int32_t zero2 = 428, top2 = 300, bottom2 = 556;
  std::int32_t baseZero1 = 167, baseZero2 = 428;
  std::int32_t summaryZero1 = 16, summaryZero2 = 24;

  double scale8 = 1.0;
  double scale16 = 1.0 / 256.0;
  double summaryScale8 = 1.0 / 16.0;
  double summaryScale16 = 1.0 / 4096.0;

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
};

}  // namespace tarvelo
