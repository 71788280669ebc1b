#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/wave_audio.h"
#include "program/live_input.h"

namespace tarvelo {

// A recording stops before its data chunk would pass this size.
inline constexpr std::int64_t kRecordingLimitBytes = 1'000'000'000;

// The wave devices, the two transfer buffers and their flags, shared by playback and
// recording. One instance, zero at program start.
struct AudioSession {
  std::unique_ptr<WaveInput> recordingDevice;  // open while recording
  std::unique_ptr<WaveOutput> playbackDevice;  // open while playing
  std::vector<std::uint8_t> buffer1, buffer2;  // allocated while playing or recording
  WaveHeader header1, header2;
  std::int32_t bufferBytes = 0;  // each buffer's size; in playback also the next read's
  bool nextIsFirst = false;      // the next buffer to come back is buffer1
  bool endOfRange = false;       // playback: nothing more to read; recording: stop
  bool drainArmed = false;       // playback: the next done notice closes the device
  bool deviceClosed = false;     // the device was reset and closed; later notices are stale
  bool stopRequested = false;    // set by Stop while playing; the first stale notice clears it
  std::int32_t piecesNeeded = 0;
  std::int32_t piecesQueued = 0;
  std::int32_t remainderBytes = 0;
  std::int64_t playbackOffset = 0;  // playback: the data byte the next piece starts at
  // Playback: the range's first data byte and its size; a loop reads it again and again.
  std::int64_t rangeFirst = 0, rangeBytes = 0;
  bool looping = false;
  std::int32_t bytesRecorded = 0;
  bool limitReached = false;
  bool deviceFailed = false;  // the recording was cut short by its device
  LiveInput listening;        // the input heard without recording
  // Bytes recorded since the file's sizes were last written into its headers; they are
  // written every half second of sound.
  std::int64_t bytesSinceSizes = 0;
};

}  // namespace tarvelo
