#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/riff_file.h"

namespace tarvelo {

struct ProgramState;

// How the samples of a WAV file are stored.
enum class SampleEncoding {
  Unsigned8,      // 8 bits, 128 is silence
  Signed16,       // 16 bits, two's complement
  SignedInteger,  // 9 to 32 bits, left-justified in 2, 3 or 4 bytes, two's complement
  Float,          // IEEE 754, 4 or 8 bytes, 1.0 full scale
};

// The format of a WAV file as its fmt chunk states it.
struct SourceFormat {
  std::int32_t channels = 1;
  std::int32_t sampleRate = 11025;
  std::int32_t bitsPerSample = 8;
  std::int32_t containerBytes = 1;  // bytes of one sample
  SampleEncoding encoding = SampleEncoding::Unsigned8;

  std::int64_t FrameBytes() const { return std::int64_t(channels) * containerBytes; }
  // 8- or 16-bit mono or stereo: shown as it lies, whatever its format tag says.
  bool ShownAsItLies() const {
    return (encoding == SampleEncoding::Unsigned8 || encoding == SampleEncoding::Signed16) && channels <= 2;
  }
  // The copy keeps the first two channels and the rate; 8-bit samples stay 8-bit, all others
  // become 16-bit.
  std::int32_t CopyChannels() const { return channels < 2 ? channels : 2; }
  std::int32_t CopyBits() const { return encoding == SampleEncoding::Unsigned8 ? 8 : 16; }
};

// The fmt chunk's bytes (at least 16; the extensible part when 40 or more) as a format, or
// the message that refuses it: 2050 no channels, 2049 a rate of 0 or above 1,000,000, 2044
// a sample size or type not understood; refused receives the value the message names.
std::variant<SourceFormat, int> ReadSourceFormat(std::span<const std::uint8_t> fmt, std::int64_t& refused);

// The second status line after a conversion: the original's format and the copy's.
std::string ConversionSummary(const ProgramState& state, const SourceFormat& format);
// "Original: ORIGINAL | Copia: 16 bits, canales 1 y 2": the copy of a sound of `channels`
// channels at copyBits, after the original's own description.
std::string CopySummary(const ProgramState& state, const std::string& original, std::int32_t copyBits,
                        std::int32_t channels);

// The rights notice of a converted copy's ICOP chunk; 67 bytes like the others.
inline constexpr std::string_view kConversionIcopText =
    "Copia de trabajo hecha por Tarvelo de Zarpel 96 de otro archivo WAV";

// One sample of the copy from one sample of the original: integers rounded half to even
// from their top 16 bits, floats scaled so that 1.0 is 32767, both clipped to 16 bits
// (a float that is not a number gives 0).
std::int16_t IntegerTo16(std::int32_t value, int containerBytes);  // value sign-extended
std::int16_t FloatTo16(double value);

// Writes the copy of the data chunk (from source's current position, dataSize bytes or up
// to the end of the file, whole frames only) into WorkFile.path as a WAV file of the
// program's own layout, streamed through bounded buffers, with the progress in the first
// status line. 0, 2014 when the original cannot be read, or 2054 when the copy cannot be
// written (then the working file is left empty). original names the file being read, so
// that the working file itself is never converted over itself.
int ConvertToWorkFile(ProgramState& state, RiffFile& source, std::uint32_t dataSize, const SourceFormat& format,
                      const std::string& original);
// The same into another file of the program's own folder (a sound pasted from elsewhere).
int ConvertToFile(ProgramState& state, RiffFile& source, std::uint32_t dataSize, const SourceFormat& format,
                  const std::string& original, const std::string& path);

}  // namespace tarvelo
