#include "document/buffered_sample_writer.h"

#include <new>

namespace tarvelo {

bool BufferedSampleWriter::Obtain() {
  try {
    buffer_.assign(kBytes, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool BufferedSampleWriter::PutSample8(std::uint8_t value, std::int32_t position, bool last) {
  const std::int32_t b = position % kBytes;
  if (position > 0 && b == 0 && !file_.Write(buffer_.data(), kBytes)) return true;
  buffer_[std::size_t(b)] = value;
  return last && !file_.Write(buffer_.data(), std::size_t(b) + 1);
}

bool BufferedSampleWriter::PutSample16(std::int16_t value, std::int32_t position, bool last) {
  const std::int32_t b = position % kBytes;
  if (position > 0 && b == 0 && !file_.Write(buffer_.data(), kBytes)) return true;
  const auto u = std::uint16_t(value);
  buffer_[std::size_t(b)] = std::uint8_t(u);
  buffer_[std::size_t(b) + 1] = std::uint8_t(u >> 8);
  return last && !file_.Write(buffer_.data(), std::size_t(b) + 2);
}

}  // namespace tarvelo
