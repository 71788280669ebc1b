/*
 * Turns 8 or 16 bit samples into floats, block by block. Open copies the sound's layout and
 * settles on one byte source: the memory view or, when that is empty, a duplicated descriptor.
 * Read then works from those members without changing them, with its buffer on the stack.
 * OpenSharedFrameSource opens before it hands out a pointer to const, so its holders never see a
 * half-opened source.
 */
#include "analysis/frame_source.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/file_reading.h"
#include "program/sound_document.h"

namespace tarvelo {

FrameSource::~FrameSource() {
  if (fd_ >= 0) ::close(fd_);
}

bool FrameSource::Open(const SoundDocument& doc) {
  // Dropping the old source first means that a failed Open leaves IsOpen false, not the previous
  // sound still readable.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  memory_ = {};
  if (!doc.isOpen || doc.blockAlign <= 0 || (doc.bitsPerSample != 8 && doc.bitsPerSample != 16)) return false;
  memory_ = doc.file.MemoryBytes();
  if (memory_.empty()) {
    fd_ = doc.file.DuplicateDescriptor();
    if (fd_ < 0) return false;
  }
  dataOffset_ = doc.dataOffset;
  dataBytes_ = doc.dataChunk.size;
  channels_ = doc.channels == 2 ? 2 : 1;
  bitsPerSample_ = doc.bitsPerSample;
  blockAlign_ = doc.blockAlign;
  sampleRate_ = doc.sampleRate;
  frameCount_ = std::max<std::int64_t>(0, doc.sampleCount);
  return true;
}

bool FrameSource::Read(std::int64_t first, std::span<float> out, int channel) const {
  std::fill(out.begin(), out.end(), 0.0f);
  const std::int64_t from = std::max<std::int64_t>(first, 0);
  const std::int64_t to = std::min<std::int64_t>(first + std::int64_t(out.size()), frameCount_);
  if (from >= to || !IsOpen()) return true;
  const bool wide = bitsPerSample_ == 16;
  // 16 bit samples are signed, so -32768 gives -1; 8 bit ones are unsigned around 128, so 0 gives
  // -1 and 255 gives 127/128.
  const float scale = wide ? 1.0f / 32768.0f : 1.0f / 128.0f;
  const int step = wide ? 2 : 1;
  const bool both = channels_ == 2 && channel == 0;
  const int offset = channels_ == 2 && channel == 2 ? step : 0;
  // With first = -3, from is 0 and writing starts at out[3]; the three frames before the sound
  // keep their zeros.
  float* target = out.data() + (from - first);
  // Through a small buffer: a selection of any length costs no more memory than this.
  std::array<std::uint8_t, 1 << 16> bytes;
  const std::int64_t framesPerRead = std::int64_t(bytes.size()) / blockAlign_;
  for (std::int64_t f = from; f < to;) {
    const std::int64_t n = std::min(framesPerRead, to - f);
    const std::int64_t position = f * blockAlign_;
    // Bounded by the data chunk, so a frame count larger than the chunk holds doesn't turn the
    // bytes after it into sound.
    const std::int64_t wanted = std::min(n * blockAlign_, std::max<std::int64_t>(0, dataBytes_ - position));
    std::int64_t got = 0;
    if (wanted > 0) {
      if (!memory_.empty()) {
        const std::int64_t at = dataOffset_ + position;
        got = std::clamp<std::int64_t>(std::int64_t(memory_.size()) - at, 0, wanted);
        if (got > 0) std::memcpy(bytes.data(), memory_.data() + at, std::size_t(got));
      } else {
        got = ReadFileAt(fd_, dataOffset_ + position, bytes.data(), std::size_t(wanted));
        if (got < 0) return false;
      }
    }
    // A cut-off frame is dropped: 10 bytes at 4 per frame give 2 frames.
    const std::int64_t whole = got / blockAlign_;
    for (std::int64_t i = 0; i < whole; ++i) {
      const std::uint8_t* p = bytes.data() + i * blockAlign_ + offset;
      auto sample = [&](const std::uint8_t* q) {
        return wide ? float(std::int16_t(std::uint16_t(q[0] | q[1] << 8))) : float(int(q[0]) - 128);
      };
      target[i] = both ? 0.5f * scale * (sample(p) + sample(p + step)) : scale * sample(p);
    }
    if (whole < n) return true;  // the file ends early: the rest stays silent
    target += n;
    f += n;
  }
  return true;
}

SharedFrameSource OpenSharedFrameSource(const SoundDocument& document) {
  auto source = std::make_shared<FrameSource>();
  if (!source->Open(document)) return nullptr;
  return source;
}

}  // namespace tarvelo
