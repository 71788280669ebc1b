/*
 * Assembles RIFF files in memory for tests, including deliberately odd ones. Each call appends a
 * chunk to body_ in call order, and Bytes puts the header in front without changing the builder.
 * Field values are written as given, unchecked.
 */
#include "support/wav_builder.h"

#include "support/test_state.h"

namespace tarvelo::test {

WavBuilder& WavBuilder::Chunk(const std::string& id, const std::vector<std::uint8_t>& data) {
  PutText(body_, id);
  // The size leaves out the pad byte: 3 data bytes are recorded as 3 but occupy 4.
  Put32(body_, std::uint32_t(data.size()));
  body_.insert(body_.end(), data.begin(), data.end());
  if (data.size() % 2 != 0) body_.push_back(0);
  return *this;
}

WavBuilder& WavBuilder::Format(int channels, int rate, int bits, int size, int tag) {
  std::vector<std::uint8_t> f;
  Put16(f, std::uint16_t(tag));
  Put16(f, std::uint16_t(channels));
  Put32(f, std::uint32_t(rate));
  Put32(f, std::uint32_t(rate * channels * bits / 8));
  Put16(f, std::uint16_t(channels * bits / 8));
  Put16(f, std::uint16_t(bits));
  while (int(f.size()) < size) f.push_back(0);
  // A size below 16 cuts off the last fields, giving a truncated record.
  f.resize(std::size_t(size));
  return Chunk("fmt ", f);
}

WavBuilder& WavBuilder::ExtensibleFormat(int channels, int rate, int bits, int validBits, int subFormat) {
  std::vector<std::uint8_t> f;
  Put16(f, 0xFFFE);
  Put16(f, std::uint16_t(channels));
  Put32(f, std::uint32_t(rate));
  Put32(f, std::uint32_t(rate * channels * bits / 8));
  Put16(f, std::uint16_t(channels * bits / 8));
  Put16(f, std::uint16_t(bits));
  // Bytes that follow this field: 2 + 4 + 16.
  Put16(f, 22);
  Put16(f, std::uint16_t(validBits));
  Put32(f, 0x3F);  // speaker positions, unused
  Put16(f, std::uint16_t(subFormat));
  for (std::uint8_t b : {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
    f.push_back(b);
  return Chunk("fmt ", f);
}

std::vector<std::uint8_t> WavBuilder::Bytes(long long riffSize) const {
  std::vector<std::uint8_t> out;
  PutText(out, riffId_);
  // Counts the form and chunks but not the 8 bytes before them.
  Put32(out, std::uint32_t(riffSize >= 0 ? riffSize : (long long)(body_.size() + form_.size())));
  PutText(out, form_);
  out.insert(out.end(), body_.begin(), body_.end());
  return out;
}

}  // namespace tarvelo::test
