#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/spectrogram.h"
#include "platform/catalogue.h"

namespace tarvelo {

// The spectrogram framed as a figure: the picture itself, a time axis in seconds below it, a
// frequency axis in Hz on its left and the colour legend in dB on its right, on white, in
// one paletted picture (254 colours of the map, white and black). Its numbers are written
// with the language's decimal separator.
struct SpectrogramPicture {
  int width = 0, height = 0;
  int left = 0, top = 0;  // where the spectrogram's first pixel lies
  std::vector<std::uint8_t> indices;
  std::array<Rgb, 256> palette;
};
SpectrogramPicture FrameSpectrogram(const SpectrogramImage& image, const SpectrogramParameters& parameters,
                                    std::int32_t sampleRate, std::int64_t frameCount,
                                    Language language = Language::Spanish);

// Axis marks: the multiples of a round step (1, 2 or 5 times a power of ten) that put about
// wanted marks between 0 and span.
double AxisStep(double span, int wanted);

}  // namespace tarvelo
