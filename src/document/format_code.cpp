/*
 * Packs a sound format into one small number and back, and builds the WAV format record from it. A
 * code from 0 to 11 is 4 times the rate index, plus 2 for 16 bits, plus 1 for stereo.
 * DecodeFormatCode and EncodeFormatCode must keep to the same layout, since the record functions
 * go through them.
 */
#include "document/format_code.h"

#include "document/number_text.h"

namespace tarvelo {

// Code 6 is even, so mono, is listed as 16 bits and lies between 4 and 7, so 22050. No code is
// refused: one outside 0 to 11 still gets some format.
AudioFormat DecodeFormatCode(FormatCode code) {
  AudioFormat f;
  f.channels = (code % 2 != 0) ? 2 : 1;
  switch (code) {
    case 2:
    case 3:
    case 6:
    case 7:
    case 10:
    case 11: f.bitsPerSample = 16; break;
    default: f.bitsPerSample = 8; break;
  }
  f.sampleRate = code <= 3 ? 11025 : (code > 7 ? 44100 : 22050);
  return f;
}

// 0 is also the code of 11025, 8 bits, mono, so a refusal can be told apart only by checking rate
// and bits beforehand, as FormatCodeFromHeader does.
FormatCode EncodeFormatCode(std::int32_t channels, std::int32_t bitsPerSample, std::int32_t sampleRate) {
  int rateIndex;
  switch (sampleRate) {
    case 11025: rateIndex = 0; break;
    case 22050: rateIndex = 1; break;
    case 44100: rateIndex = 2; break;
    default: return 0;
  }
  if (bitsPerSample != 8 && bitsPerSample != 16) return 0;
  return 4 * rateIndex + (bitsPerSample == 16 ? 2 : 0) + (channels != 1 ? 1 : 0);
}

std::array<std::uint8_t, 18> WaveFormatRecord::Bytes() const {
  std::array<std::uint8_t, 18> b{};
  // Shifting puts the low byte first whatever the host's byte order.
  auto put16 = [&](int at, std::uint16_t v) {
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
  };
  auto put32 = [&](int at, std::uint32_t v) {
    put16(at, std::uint16_t(v));
    put16(at + 2, std::uint16_t(v >> 16));
  };
  put16(0, formatTag);
  put16(2, channels);
  put32(4, sampleRate);
  put32(8, bytesPerSecond);
  put16(12, blockAlign);
  put16(14, bitsPerSample);
  put16(16, extraSize);
  return b;
}

void FormatCodeFromHeader(const WaveFormatRecord& record, std::int32_t& channels, std::int32_t& sampleRate,
                          std::int32_t& bitsPerSample, FormatCode& code) {
  channels = record.channels;
  sampleRate = std::int32_t(record.sampleRate);
  bitsPerSample = record.bitsPerSample;
  const bool knownBits = bitsPerSample == 8 || bitsPerSample == 16;
  const bool knownRate = sampleRate == 11025 || sampleRate == 22050 || sampleRate == 44100;
  if (knownBits && knownRate) code = EncodeFormatCode(channels, bitsPerSample, sampleRate);
}

std::int32_t FillWaveFormat(FormatCode code, WaveFormatRecord& record) {
  const AudioFormat f = DecodeFormatCode(code);
  record.formatTag = 1;
  record.channels = std::uint16_t(f.channels);
  record.sampleRate = std::uint32_t(f.sampleRate);
  // Code 11 gives 44100 x 2 bytes x 2 channels = 176400, and a block align of 4.
  record.bytesPerSecond = std::uint32_t(RoundToInt64(f.sampleRate * (f.bitsPerSample / 8.0) * f.channels));
  record.blockAlign = std::uint16_t(RoundToInt64(f.bitsPerSample / 8.0 * f.channels));
  record.bitsPerSample = std::uint16_t(f.bitsPerSample);
  record.extraSize = 0;
  return record.blockAlign;
}

}  // namespace tarvelo
