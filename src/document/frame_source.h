#pragma once

#include <cstdint>

#include "platform/riff_file.h"
#include "program/sound_document.h"

namespace tarvelo {

// Where the frames of a sound lie and how they are laid out.
struct FrameFormat {
  std::int32_t channels = 1;       // 1 or 2
  std::int32_t bitsPerSample = 8;  // 8, or 16 for any other size
  std::int32_t sampleRate = 11025;
  std::int32_t blockAlign = 1;  // bytes of one frame
  std::int64_t frames = 0;      // as the data chunk says
  std::int64_t dataOffset = 0;  // file position of frame 0
};

// The open sound as frames: any range read at its own position, so that several threads may
// read at once. Values are the sound's own: 8 bits -128..127, 16 bits -32768..32767.
class FrameSource {
 public:
  FrameSource(const RiffFile& file, const FrameFormat& format) : file_(&file), format_(format) {}
  static FrameSource Of(const SoundDocument& doc);

  const FrameFormat& Format() const { return format_; }
  // Frames [first, first + count) of the data chunk, `channels` values a frame, into `values`
  // (which holds count x channels). The frames read: fewer where the file or the chunk ends,
  // -1 on a read error.
  std::int64_t ReadFrames(std::int64_t first, std::int64_t count, std::int32_t* values) const;
  // The raw bytes of the data chunk from byte `offset` on, as far as the file holds them
  // (a short chunk's last frame may be read part way). Bytes read, or -1.
  std::int64_t ReadBytes(std::int64_t offset, void* buffer, std::size_t count) const;

 private:
  const RiffFile* file_;
  FrameFormat format_;
};

// Decodes `frames` whole frames of raw data into values, `channels` a frame.
void DecodeFrames(const FrameFormat& format, const std::uint8_t* bytes, std::int64_t frames, std::int32_t* values);

}  // namespace tarvelo
