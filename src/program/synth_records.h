#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tarvelo {

constexpr int kMaxPartials = 500;
inline constexpr int kParameterCount = 10;

// Parameters 1..10 (values[0..9]); 1..6 are written A..F. All start at 1.
struct ParameterTable {
  std::array<double, kParameterCount> values{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

// Up to 500 partials, entries 1..count (entry 0 unused). An even entry whose frequency
// equals the one before it is a cosine partial.
struct PartialTable {
  std::int32_t count = 0;
  std::array<double, kMaxPartials + 1> frequency{};
  std::array<double, kMaxPartials + 1> amplitude{};
};

// Duration and attack-decay-sustain-release times of the partial synthesis.
struct SynthEnvelope {
  bool uniform = true;
  std::int32_t durationMs = 500;
  std::int32_t attackMs = 0;
  std::int32_t decayMs = 0;
  std::int32_t decayPercent = 0;
  std::int32_t sustainMs = 0;
  std::int32_t releaseMs = 0;
};

// The two expression texts last accepted by the expression synthesis dialog.
struct ExpressionTexts {
  std::string channel1;
  std::string channel2;
};

// sin and cos of k x 0.0062832 for k = 0..999. 0.0062832, not 2*pi/1000: the table ends
// just short of a full period.
struct SineTable {
  std::array<double, 1000> sine{};
  std::array<double, 1000> cosine{};
};

void BuildSineTable(SineTable& table);

}  // namespace tarvelo
