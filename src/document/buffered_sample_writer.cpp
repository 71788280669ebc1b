/*
 * Gathers samples into blocks of kBytes and hands each full block to file_, using the byte
 * position the caller passes with every put. Obtain must succeed first, as the puts index straight
 * into buffer_. The puts and WriteRest return true on a failed write, the reverse of Obtain.
 */
#include "document/buffered_sample_writer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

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
  // Positions must run on without gaps: a full block goes out only when a put lands exactly on the
  // boundary.
  if (position > 0 && b == 0 && !file_.Write(buffer_.data(), kBytes)) return true;
  buffer_[std::size_t(b)] = value;
  return last && !file_.Write(buffer_.data(), std::size_t(b) + 1);
}

bool BufferedSampleWriter::PutSample16(std::int16_t value, std::int32_t position, bool last) {
  const std::int32_t b = position % kBytes;
  if (position > 0 && b == 0 && !file_.Write(buffer_.data(), kBytes)) return true;
  const auto u = std::uint16_t(value);
  // Low byte first, whatever the machine's order.
  buffer_[std::size_t(b)] = std::uint8_t(u);
  buffer_[std::size_t(b) + 1] = std::uint8_t(u >> 8);
  return last && !file_.Write(buffer_.data(), std::size_t(b) + 2);
}

bool BufferedSampleWriter::PutBytes(const std::uint8_t* bytes, std::size_t count, std::int32_t position, bool last) {
  if (count == 0) return false;
  const std::int64_t end = std::int64_t(position) + std::int64_t(count);
  std::int64_t at = position;
  while (at < end) {
    const std::int64_t b = at % kBytes;
    // A full buffer goes out once a byte after it arrives, as with single puts.
    if (at > 0 && b == 0 && !file_.Write(buffer_.data(), kBytes)) return true;
    if (b == 0) {
      // Whole blocks followed by more bytes of this call would go out at once anyway.
      while (end - at > kBytes) {
        if (!file_.Write(bytes, kBytes)) return true;
        bytes += kBytes;
        at += kBytes;
      }
      // Between 1 and kBytes bytes remain; a full block waits here for the next put or last.
      std::memcpy(buffer_.data(), bytes, std::size_t(end - at));
      at = end;
      break;
    }
    const std::int64_t take = std::min<std::int64_t>(end - at, kBytes - b);
    std::memcpy(buffer_.data() + b, bytes, std::size_t(take));
    bytes += take;
    at += take;
  }
  return last && WriteRest(std::int32_t(end));
}

bool BufferedSampleWriter::WriteRest(std::int32_t end) {
  // With end equal to kBytes this writes kBytes bytes, where end % kBytes would give 0.
  return end > 0 && !file_.Write(buffer_.data(), std::size_t((end - 1) % kBytes) + 1);
}

}  // namespace tarvelo
