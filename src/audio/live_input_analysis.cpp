#include "audio/live_input_analysis.h"

#include <algorithm>
#include <cmath>

#include "view/note_text.h"
#include "view/selection.h"

namespace tarvelo {

namespace {

// Crossings per period the octave guard looks through: a wave with strong harmonics can
// rise through zero several times in one period.
constexpr int kMaxCrossingsPerPeriod = 6;
// Successive spans of one candidate period may differ by this share (vibrato, noise).
constexpr double kPeriodTolerance = 0.03;
// A candidate period must repeat the wave this well (normalised correlation) ...
constexpr double kMinPeriodCorrelation = 0.6;
// ... and nearly as well as the best candidate: half a period of a wave with a strong
// second harmonic repeats it only partly.
constexpr double kCorrelationMargin = 0.1;
// The trigger's and the estimator's hysteresis, a share of the window's peak.
constexpr double kHysteresisShare = 0.1;

float SampleValue(const std::uint8_t* p, std::int32_t bits) {
  if (bits == 8) return float(int(p[0]) - 128) / 128.0f;
  return float(std::int16_t(std::uint16_t(p[0] | p[1] << 8))) / 32768.0f;
}

bool AtEndOfScale(const std::uint8_t* p, std::int32_t bits) {
  if (bits == 8) return p[0] == 0 || p[0] == 255;
  const std::int16_t v = std::int16_t(std::uint16_t(p[0] | p[1] << 8));
  return v == -32768 || v == 32767;
}

double Peak(const std::vector<float>& wave) {
  float peak = 0;
  for (float v : wave) peak = std::max(peak, std::abs(v));
  return peak;
}

// The wave at fractional position t (linear between samples).
double At(const std::vector<float>& wave, double t) {
  const auto i = std::size_t(t);
  const double f = t - double(i);
  if (i + 1 >= wave.size()) return wave.back();
  return wave[i] + (wave[i + 1] - wave[i]) * f;
}

// How well the wave repeats after `lag` frames: 1 for a perfect repeat.
double Correlation(const std::vector<float>& wave, double lag) {
  double xy = 0, xx = 0, yy = 0;
  for (std::size_t i = 0; double(i) + lag < double(wave.size() - 1); ++i) {
    const double x = wave[i], y = At(wave, double(i) + lag);
    xy += x * y;
    xx += x * x;
    yy += y * y;
  }
  return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0;
}

// The period spanned by k crossings when every such span agrees, else 0.
double SteadySpan(const std::vector<double>& crossings, std::size_t k) {
  const std::size_t spans = crossings.size() - k;
  double sum = 0;
  for (std::size_t j = 0; j < spans; ++j) sum += crossings[j + k] - crossings[j];
  const double mean = sum / double(spans);
  const double tolerance = std::max(0.5, mean * kPeriodTolerance);
  for (std::size_t j = 0; j < spans; ++j)
    if (std::abs(crossings[j + k] - crossings[j] - mean) > tolerance) return 0;
  // The longest chain of whole periods gives the finest figure.
  const std::size_t periods = (crossings.size() - 1) / k;
  return (crossings[periods * k] - crossings[0]) / double(periods);
}

}  // namespace

double LevelDb(double level) { return level > 0 ? std::max(kSilenceDb, 20.0 * std::log10(level)) : kSilenceDb; }

void ResetLiveAnalysis(LiveAnalysis& a, std::int32_t channels, std::int32_t bitsPerSample, std::int32_t sampleRate) {
  a.channels = channels;
  a.bitsPerSample = bitsPerSample;
  a.sampleRate = sampleRate;
  for (auto& h : a.history) h.assign(std::size_t(kLiveHistoryFrames), 0.0f);
  a.newest = 0;
  a.framesSeen = 0;
  a.clipUntil = {-1, -1};
}

void AppendLiveBlock(LiveAnalysis& a, const std::uint8_t* bytes, std::size_t count) {
  const std::size_t sampleBytes = std::size_t(a.bitsPerSample / 8);
  const std::size_t frameBytes = sampleBytes * std::size_t(a.channels);
  for (std::size_t at = 0; at + frameBytes <= count; at += frameBytes) {
    for (int c = 0; c < a.channels; ++c) {
      const std::uint8_t* p = bytes + at + std::size_t(c) * sampleBytes;
      a.history[std::size_t(c)][std::size_t(a.newest)] = SampleValue(p, a.bitsPerSample);
      // Held while the newest frame lies less than a second after this one.
      if (AtEndOfScale(p, a.bitsPerSample)) a.clipUntil[std::size_t(c)] = a.framesSeen + 1 + a.sampleRate;
    }
    a.newest = (a.newest + 1) % kLiveHistoryFrames;
    ++a.framesSeen;
  }
}

std::vector<float> RecentFrames(const LiveAnalysis& a, int channel, std::int32_t frames) {
  const std::int64_t n = std::clamp<std::int64_t>(std::min<std::int64_t>(frames, a.framesSeen), 0, kLiveHistoryFrames);
  std::vector<float> out(std::size_t(n), 0.0f);
  if (a.history[0].empty()) return out;
  const int first = channel < 0 ? 0 : channel, last = channel < 0 ? a.channels - 1 : channel;
  const float share = 1.0f / float(last - first + 1);
  for (std::int64_t i = 0; i < n; ++i) {
    const std::size_t at = std::size_t((a.newest - n + i + kLiveHistoryFrames) % kLiveHistoryFrames);
    float v = 0;
    for (int c = first; c <= last; ++c) v += a.history[std::size_t(c)][at];
    out[std::size_t(i)] = first == last ? v : v * share;
  }
  return out;
}

LiveLevel MeasureLevel(const LiveAnalysis& a, int channel, std::int32_t frames) {
  LiveLevel level;
  const std::vector<float> wave = RecentFrames(a, channel, frames);
  double sum = 0;
  for (float v : wave) sum += double(v) * v;
  level.peakDb = LevelDb(Peak(wave));
  level.rmsDb = wave.empty() ? kSilenceDb : LevelDb(std::sqrt(sum / double(wave.size())));
  level.clipped = a.framesSeen < a.clipUntil[std::size_t(channel)];
  return level;
}

std::vector<double> RisingCrossings(const std::vector<float>& wave, float hysteresis) {
  std::vector<double> crossings;
  bool armed = false;
  for (std::size_t i = 0; i + 1 < wave.size(); ++i) {
    if (wave[i] < -hysteresis) armed = true;
    if (!armed) continue;
    if (auto offset = RisingZeroCrossingOffset(i > 0, i > 0 ? wave[i - 1] : 0, wave[i], wave[i + 1])) {
      crossings.push_back(double(i) + *offset);
      armed = false;
    }
  }
  return crossings;
}

ScopeTrace TriggeredTrace(const LiveAnalysis& a, std::int32_t frames) {
  ScopeTrace trace;
  // Room before the trace for a crossing of the lowest notes.
  const std::int32_t span = std::min(kLiveHistoryFrames, frames * 2 + 1);
  for (int c = 0; c < a.channels; ++c) trace.channels[c] = RecentFrames(a, c, span);
  const std::vector<float> mix = RecentFrames(a, -1, span);
  const double latestStart = double(mix.size()) - 1 - frames;
  trace.start = std::max(0.0, latestStart);
  if (latestStart <= 0) return trace;
  const std::vector<double> crossings = RisingCrossings(mix, float(Peak(mix) * kHysteresisShare));
  for (auto it = crossings.rbegin(); it != crossings.rend(); ++it)
    if (*it <= latestStart) {
      trace.start = *it;
      trace.triggered = true;
      break;
    }
  return trace;
}

double EstimateFrequency(const LiveAnalysis& a) {
  const std::vector<float> wave = RecentFrames(a, -1, std::min(kLiveHistoryFrames, a.sampleRate / 10));
  const double peak = Peak(wave);
  if (wave.size() < 8 || LevelDb(peak) < kPitchFloorDb) return 0;
  const std::vector<double> crossings = RisingCrossings(wave, float(peak * kHysteresisShare));
  // The candidates: spans of k crossings that stay the same across the window, seen at
  // least twice each.
  std::vector<std::pair<double, double>> candidates;  // period, correlation
  for (std::size_t k = 1; k <= std::size_t(kMaxCrossingsPerPeriod) && crossings.size() >= 2 * k + 1; ++k) {
    const double period = SteadySpan(crossings, k);
    if (period < 2) continue;
    candidates.emplace_back(period, Correlation(wave, period));
  }
  double best = 0;
  for (const auto& c : candidates) best = std::max(best, c.second);
  // The shortest period that repeats the wave about as well as any: a longer one is a
  // multiple of it (an octave too low), a shorter one that repeats it worse is a part of it.
  for (const auto& [period, correlation] : candidates)
    if (correlation >= kMinPeriodCorrelation && correlation >= best - kCorrelationMargin)
      return double(a.sampleRate) / period;
  return 0;
}

Tuning TuneTo(double frequency) {
  if (frequency <= 0) return {};
  const NearestNote note = FindNearestNote(frequency);
  return {note.name, 1200.0 * std::log2(frequency / note.frequency)};
}

}  // namespace tarvelo
