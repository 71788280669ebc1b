#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvelo::test {

// Crafts RIFF files chunk by chunk, with the pad byte after odd-sized chunks.
class WavBuilder {
 public:
  explicit WavBuilder(std::string riffId = "RIFF", std::string form = "WAVE") : riffId_(riffId), form_(form) {}
  WavBuilder& Chunk(const std::string& id, const std::vector<std::uint8_t>& data);
  // An fmt chunk of size bytes (16 or 18 usually): PCM tag unless told otherwise.
  WavBuilder& Format(int channels, int rate, int bits, int size = 18, int tag = 1);
  // A WAVE_FORMAT_EXTENSIBLE record (40 bytes): container and valid bits, the sub-format's
  // tag (1 PCM, 3 float) in the standard GUID.
  WavBuilder& ExtensibleFormat(int channels, int rate, int bits, int validBits, int subFormat);
  WavBuilder& Data(const std::vector<std::uint8_t>& samples) { return Chunk("data", samples); }
  // The whole file; a riffSize other than -1 overrides the RIFF size field.
  std::vector<std::uint8_t> Bytes(long long riffSize = -1) const;

 private:
  std::string riffId_, form_;
  std::vector<std::uint8_t> body_;
};

}  // namespace tarvelo::test
