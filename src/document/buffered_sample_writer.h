#pragma once

#include <cstddef>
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
  // count bytes at position, position + 1, ...: the same file writes, of the same bytes, as
  // putting them one at a time with PutSample8 (last on the final one); a whole block that
  // a later byte of the same call follows goes to the file without passing the buffer.
  bool PutBytes(const std::uint8_t* bytes, std::size_t count, std::int32_t position, bool last);
  // The write that last = true on the value ending just before end makes, for a caller that
  // learns only afterwards that it was the final one.
  bool WriteRest(std::int32_t end);

 private:
  RiffFile& file_;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace tarvelo
