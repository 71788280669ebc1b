#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace tarvelo {

struct SoundDocument;

// The sound's frames as the analyses read them, on any thread: a descriptor of its own on
// the document's file (or the memory buffer it was read from), so that a tile still being
// computed reads the sound it was asked for even after the document moved on.
class FrameSource {
 public:
  FrameSource() = default;
  ~FrameSource();
  FrameSource(const FrameSource&) = delete;
  FrameSource& operator=(const FrameSource&) = delete;

  // False when no sound is open or the file cannot be shared.
  bool Open(const SoundDocument& document);
  bool IsOpen() const { return fd_ >= 0 || !memory_.empty(); }

  std::int32_t sampleRate() const { return sampleRate_; }
  std::int64_t frameCount() const { return frameCount_; }
  std::int32_t channels() const { return channels_; }

  // Frames first .. first+out.size()-1 of channel 1 or 2, or of both averaged (channel 0),
  // as fractions of full scale (-1 .. 1). Frames outside the sound, and any the file no
  // longer holds, read as 0. False on a read error (out is then all zeros from there).
  bool Read(std::int64_t first, std::span<float> out, int channel = 0) const;

 private:
  int fd_ = -1;
  std::span<const std::uint8_t> memory_;
  std::int64_t dataOffset_ = 0;
  std::int64_t dataBytes_ = 0;
  std::int64_t frameCount_ = 0;
  std::int32_t sampleRate_ = 0;
  std::int32_t channels_ = 1;
  std::int32_t bitsPerSample_ = 16;
  std::int32_t blockAlign_ = 2;
};

// A source shared by the jobs that read it; the last one closes it.
using SharedFrameSource = std::shared_ptr<const FrameSource>;
SharedFrameSource OpenSharedFrameSource(const SoundDocument& document);

}  // namespace tarvelo
