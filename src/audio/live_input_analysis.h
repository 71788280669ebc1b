#pragma once

// What the live panel and `tarvelo-cli listen` show of the input: levels, a triggered
// oscilloscope trace, the frequency and the nearest note. Plain functions of the recent
// frames, so that a test feeds them synthetic blocks.
//
// The frequency comes from the period between rising zero crossings, found by the
// read-out's own rule, with a guard against octave errors; it is meant to be replaceable
// by a finer estimator behind EstimateFrequency without touching its callers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "program/live_input.h"

namespace tarvelo {

// The level given for silence, and the floor of every level in dBFS.
inline constexpr double kSilenceDb = -120.0;
// Below this peak (dBFS) the input counts as silence: no frequency is given.
inline constexpr double kPitchFloorDb = -50.0;

// Empties the analysis for a stream of this format.
void ResetLiveAnalysis(LiveAnalysis& analysis, std::int32_t channels, std::int32_t bitsPerSample,
                       std::int32_t sampleRate);
// Adds the device's bytes (whole frames; a trailing part of a frame is ignored), marking
// a clip for a second of frames from every sample at the end of the scale.
void AppendLiveBlock(LiveAnalysis& analysis, const std::uint8_t* bytes, std::size_t count);

// The last `frames` frames of channel 0 or 1, oldest first, as full-scale values; channel
// -1 is the mean of the channels. Fewer while fewer have come.
std::vector<float> RecentFrames(const LiveAnalysis& analysis, int channel, std::int32_t frames);

struct LiveLevel {
  double peakDb = kSilenceDb;  // the largest sample's size, dB below full scale
  double rmsDb = kSilenceDb;   // the root mean square, full scale 0 dB (a full sine reads -3)
  bool clipped = false;        // a sample reached the end of the scale within the last second
};
// The level of channel 0 or 1 over the last `frames` frames.
LiveLevel MeasureLevel(const LiveAnalysis& analysis, int channel, std::int32_t frames);

// The rising zero crossings of a wave by the read-out's rule, as fractional sample
// positions. A crossing counts only once the wave went below -hysteresis since the last
// one, so that noise riding on a slow wave does not trigger; 0 keeps the plain rule.
std::vector<double> RisingCrossings(const std::vector<float>& wave, float hysteresis);

// An oscilloscope trace of `frames` frames that starts at a rising zero crossing of the
// channels' mean, as late as the frames allow, so that a periodic wave stands still.
struct ScopeTrace {
  std::vector<float> channels[2];  // the recent frames of each channel
  double start = 0;                // where the trace begins in them (fractional)
  bool triggered = false;          // false: no crossing, the latest frames are shown
};
ScopeTrace TriggeredTrace(const LiveAnalysis& analysis, std::int32_t frames);

// The fundamental frequency in Hz over the last tenth of a second, 0 when the input is
// silent or not periodic.
double EstimateFrequency(const LiveAnalysis& analysis);

// The note nearest to a frequency (as the read-out names it) and how far off it lies, in
// hundredths of a semitone (-50 .. 50 inside the notes' range).
struct Tuning {
  std::string note;  // "La3"; empty for frequency 0
  double cents = 0;
};
Tuning TuneTo(double frequency);

// Decibels below full scale of a level 0 .. 1, floored at kSilenceDb.
double LevelDb(double level);

}  // namespace tarvelo
