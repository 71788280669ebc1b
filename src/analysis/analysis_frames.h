#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "document/frame_source.h"

namespace tarvelo {

struct SoundDocument;

// The sound's frames as the analyses read them, on any thread, laid out and decoded as the
// document's FrameSource has them, but through a descriptor of its own on the document's
// file (or the memory buffer it was read from): a tile still being computed reads the sound
// it was asked for even after the document moved on to another.
class AnalysisFrames {
 public:
  AnalysisFrames() = default;
  ~AnalysisFrames();
  AnalysisFrames(const AnalysisFrames&) = delete;
  AnalysisFrames& operator=(const AnalysisFrames&) = delete;

  // False when no sound is open or the file cannot be shared.
  bool Open(const SoundDocument& document);
  bool IsOpen() const { return fd_ >= 0 || !memory_.empty(); }

  std::int32_t sampleRate() const { return format_.sampleRate; }
  std::int64_t frameCount() const { return format_.frames; }
  std::int32_t channels() const { return format_.channels; }

  // Frames first .. first+out.size()-1 of channel 1 or 2, or of both averaged (channel 0),
  // as fractions of full scale (-1 .. 1). Frames outside the sound, and any the file no
  // longer holds, read as 0. False on a read error (out is then all zeros from there).
  bool Read(std::int64_t first, std::span<float> out, int channel = 0) const;

 private:
  int fd_ = -1;
  std::span<const std::uint8_t> memory_;
  FrameFormat format_;
  std::int64_t dataBytes_ = 0;
};

// A source shared by the jobs that read it; the last one closes it.
using SharedAnalysisFrames = std::shared_ptr<const AnalysisFrames>;
SharedAnalysisFrames OpenSharedAnalysisFrames(const SoundDocument& document);

}  // namespace tarvelo
