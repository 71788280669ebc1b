#pragma once

#include <cstdint>
#include <vector>

#include "platform/riff_file.h"

namespace tarvelo {

// The 32768-byte output buffer every writer puts its samples through. It keeps no position
// of its own: each value comes with its byte position in the data chunk, and a full buffer
// is written out when the next position wraps to its start.
class BufferedSampleWriter {
 public:
  static constexpr std::int32_t kBytes = 32768;

  explicit BufferedSampleWriter(RiffFile& file) : file_(file) {}
  // Obtains the buffer; false when it cannot be had.
  bool Obtain();
  // Each returns true when a write to the file failed. last marks the final value of the
  // sound, which writes out the rest.
  bool PutSample8(std::uint8_t value, std::int32_t position, bool last);
  bool PutSample16(std::int16_t value, std::int32_t position, bool last);

 private:
  RiffFile& file_;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace tarvelo
