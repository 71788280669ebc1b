/*
 * Reads ranges of frames from an open sound's data chunk and turns them into signed integers. Of
 * copies the layout out of the document, ReadFrames fetches the range piece by piece through
 * ReadBytes, and DecodeFrames unpacks each piece. No read position is kept between calls.
 */
#include "document/frame_source.h"

#include <algorithm>
#include <cstring>

namespace tarvelo {

FrameSource FrameSource::Of(const SoundDocument& doc) {
  FrameFormat format;
  format.channels = doc.channels == 2 ? 2 : 1;
  format.bitsPerSample = doc.bitsPerSample == 8 ? 8 : 16;
  format.sampleRate = doc.sampleRate;
  // At least 1, because ReadFrames divides by it; a document without a block align gets no frames
  // at all.
  format.blockAlign = std::max(1, doc.blockAlign);
  format.frames = doc.blockAlign > 0 ? doc.sampleCount : 0;
  format.dataOffset = doc.dataOffset;
  // The source keeps a pointer to doc.file, so the document must outlive it.
  return FrameSource(doc.file, format);
}

void DecodeFrames(const FrameFormat& format, const std::uint8_t* bytes, std::int64_t frames, std::int32_t* values) {
  const std::int64_t n = frames * format.channels;
  if (format.bitsPerSample == 8) {
    // A stereo frame's two bytes follow each other; a wider block align never occurs here.
    for (std::int64_t i = 0; i < n; ++i) values[i] = std::int32_t(bytes[i]) - 128;
  } else {
    // Low byte first: the bytes 00 80 make 32768, which the int16 cast turns into -32768.
    for (std::int64_t i = 0; i < n; ++i) values[i] = std::int16_t(std::uint16_t(bytes[2 * i] | bytes[2 * i + 1] << 8));
  }
}

std::int64_t FrameSource::ReadBytes(std::int64_t offset, void* buffer, std::size_t count) const {
  if (offset < 0 || !file_->IsOpen()) return -1;
  return file_->ReadAt(format_.dataOffset + offset, buffer, count);
}

std::int64_t FrameSource::ReadFrames(std::int64_t first, std::int64_t count, std::int32_t* values) const {
  if (first < 0 || first >= format_.frames || count <= 0) return 0;
  count = std::min(count, format_.frames - first);
  // Read in pieces so that a long range needs no buffer of its own size.
  constexpr std::int64_t kPieceBytes = 64 * 1024;
  std::uint8_t bytes[kPieceBytes];
  const std::int64_t piece = kPieceBytes / format_.blockAlign;
  std::int64_t done = 0;
  while (done < count) {
    const std::int64_t want = std::min(piece, count - done);
    const std::int64_t got =
        ReadBytes((first + done) * format_.blockAlign, bytes, std::size_t(want * format_.blockAlign));
    // An error in a later piece also gives -1, although values already holds the earlier frames.
    if (got < 0) return -1;
    // A frame read only in part is dropped: 10 bytes at a block align of 4 count as 2 frames.
    const std::int64_t frames = got / format_.blockAlign;
    DecodeFrames(format_, bytes, frames, values + done * format_.channels);
    done += frames;
    if (frames < want) break;
  }
  return done;
}

}  // namespace tarvelo
