#pragma once

#include <cstdint>
#include <vector>

namespace tarvelo {

class AnalysisFrames;

struct PitchParameters {
  double hopSeconds = 0.01;
  double lowest = 50.0;    // Hz: the longest period looked for, and the integration window
  double highest = 4200.0;  // Hz: voices and instruments, up to the top of the note table (4186 Hz)
  double threshold = 0.15;  // of the normalised difference: the first dip under it is the period
  int channel = 0;
};

struct PitchPoint {
  double time = 0;       // seconds: the frame hop x index, the middle of its window
  double frequency = 0;  // Hz; 0 where the stretch is unvoiced (no period found, or silence)
};

// The fundamental over time, one point per hop from time 0 to the end of the sound.
// Empty on a read error.
std::vector<PitchPoint> EstimatePitch(const AnalysisFrames& source, const PitchParameters& parameters,
                                      unsigned threads = 1);

// The points run in runs of this many, each run on its own from a fresh start, so that a
// run gives the same points whatever the threads and wherever a caller starts reading.
inline constexpr int kPitchRunPoints = 256;
// Points first .. first+count-1 (count at most a run, first a multiple of it).
std::vector<PitchPoint> EstimatePitchRun(const AnalysisFrames& source, const PitchParameters& parameters,
                                         std::int64_t first, int count, bool& failed);
std::int64_t PitchPointCount(const AnalysisFrames& source, const PitchParameters& parameters);

}  // namespace tarvelo
