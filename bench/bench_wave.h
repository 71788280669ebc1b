#pragma once
// A 16-bit PCM WAV file in memory, for the benchmarks that open a sound as the window does.
#include <cstdint>
#include <vector>

namespace tarvelo::bench {

// frames frames of channels values each; sample(n, c) gives frame n's value on channel c.
template <class Sample>
std::vector<std::uint8_t> Wave16(int channels, int rate, std::uint32_t frames, Sample sample) {
  const std::uint32_t blockAlign = 2 * std::uint32_t(channels), dataSize = frames * blockAlign;
  std::vector<std::uint8_t> b;
  b.reserve(44 + dataSize);
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
  };
  auto text = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  text("RIFF");
  put(36 + dataSize, 4);
  text("WAVE");
  text("fmt ");
  put(16, 4);
  put(1, 2);
  put(std::uint32_t(channels), 2);
  put(std::uint32_t(rate), 4);
  put(std::uint32_t(rate) * blockAlign, 4);
  put(blockAlign, 2);
  put(16, 2);
  text("data");
  put(dataSize, 4);
  for (std::uint32_t n = 0; n < frames; ++n)
    for (int c = 0; c < channels; ++c) put(std::uint16_t(std::int16_t(sample(n, c))), 2);
  return b;
}

}  // namespace tarvelo::bench
