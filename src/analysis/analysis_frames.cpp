#include "analysis/analysis_frames.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/file_reading.h"
#include "program/sound_document.h"

namespace tarvelo {

AnalysisFrames::~AnalysisFrames() {
  if (fd_ >= 0) ::close(fd_);
}

bool AnalysisFrames::Open(const SoundDocument& doc) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  memory_ = {};
  if (!doc.isOpen || doc.blockAlign <= 0 || (doc.bitsPerSample != 8 && doc.bitsPerSample != 16)) return false;
  memory_ = doc.file.MemoryBytes();
  if (memory_.empty()) {
    fd_ = doc.file.DuplicateDescriptor();
    if (fd_ < 0) return false;
  }
  format_ = FrameSource::Of(doc).Format();
  format_.frames = std::max<std::int64_t>(0, format_.frames);
  dataBytes_ = doc.dataChunk.size;
  return true;
}

bool AnalysisFrames::Read(std::int64_t first, std::span<float> out, int channel) const {
  std::fill(out.begin(), out.end(), 0.0f);
  const std::int64_t from = std::max<std::int64_t>(first, 0);
  const std::int64_t to = std::min<std::int64_t>(first + std::int64_t(out.size()), format_.frames);
  if (from >= to || !IsOpen()) return true;
  const int channels = format_.channels, align = format_.blockAlign;
  const float scale = format_.bitsPerSample == 16 ? 1.0f / 32768.0f : 1.0f / 128.0f;
  const bool both = channels == 2 && channel == 0;
  const int pick = channels == 2 && channel == 2 ? 1 : 0;
  float* target = out.data() + (from - first);
  // Through small buffers: a stretch of any length costs no more memory than these.
  constexpr std::int64_t kFramesPerRead = 8192;
  std::array<std::uint8_t, kFramesPerRead * 4> bytes;
  std::array<std::int32_t, kFramesPerRead * 2> values;
  const std::int64_t framesPerRead = std::min<std::int64_t>(kFramesPerRead, std::int64_t(bytes.size()) / align);
  for (std::int64_t f = from; f < to;) {
    const std::int64_t n = std::min(framesPerRead, to - f);
    const std::int64_t position = f * align;
    const std::int64_t wanted = std::min(n * align, std::max<std::int64_t>(0, dataBytes_ - position));
    std::int64_t got = 0;
    if (wanted > 0) {
      if (!memory_.empty()) {
        const std::int64_t at = format_.dataOffset + position;
        got = std::clamp<std::int64_t>(std::int64_t(memory_.size()) - at, 0, wanted);
        if (got > 0) std::memcpy(bytes.data(), memory_.data() + at, std::size_t(got));
      } else {
        got = ReadFileAt(fd_, format_.dataOffset + position, bytes.data(), std::size_t(wanted));
        if (got < 0) return false;
      }
    }
    const std::int64_t whole = got / align;
    DecodeFrames(format_, bytes.data(), whole, values.data());
    for (std::int64_t i = 0; i < whole; ++i) {
      const std::int32_t* v = values.data() + i * channels;
      target[i] = both ? 0.5f * scale * float(v[0] + v[1]) : scale * float(v[pick]);
    }
    if (whole < n) return true;  // the file ends early: the rest stays silent
    target += n;
    f += n;
  }
  return true;
}

SharedAnalysisFrames OpenSharedAnalysisFrames(const SoundDocument& document) {
  auto source = std::make_shared<AnalysisFrames>();
  if (!source->Open(document)) return nullptr;
  return source;
}

}  // namespace tarvelo
