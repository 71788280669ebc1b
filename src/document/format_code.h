#pragma once

#include <array>
#include <cstdint>

#include "program/sound_document.h"

namespace tarvelo {

struct AudioFormat {
  std::int32_t channels = 1;
  std::int32_t bitsPerSample = 8;
  std::int32_t sampleRate = 11025;
};

AudioFormat DecodeFormatCode(FormatCode code);
// Any channel count other than 1 counts as stereo; other bits or rates give 0.
FormatCode EncodeFormatCode(std::int32_t channels, std::int32_t bitsPerSample, std::int32_t sampleRate);

// The 18-byte PCM format record of a WAV file, little-endian in the file.
struct WaveFormatRecord {
  std::uint16_t formatTag = 1;
  std::uint16_t channels = 1;
  std::uint32_t sampleRate = 11025;
  std::uint32_t bytesPerSecond = 11025;
  std::uint16_t blockAlign = 1;
  std::uint16_t bitsPerSample = 8;
  std::uint16_t extraSize = 0;

  std::array<std::uint8_t, 18> Bytes() const;
};

// Channels, rate and bits as the record states them; code only for the twelve formats,
// else left as it was.
void FormatCodeFromHeader(const WaveFormatRecord& record, std::int32_t& channels, std::int32_t& sampleRate,
                          std::int32_t& bitsPerSample, FormatCode& code);

// Fills a PCM record for code and returns its block align.
std::int32_t FillWaveFormat(FormatCode code, WaveFormatRecord& record);

}  // namespace tarvelo
