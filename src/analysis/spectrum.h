#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

class AnalysisFrames;

enum class WindowFunction { Hann, Rectangular, Hamming, BlackmanHarris };

// "hann", "rect", "hamming", "blackman-harris": the words of the command line.
std::optional<WindowFunction> ParseWindowFunction(std::string_view word);
std::string_view WindowFunctionWord(WindowFunction window);

// The periodic window of length n (its period n, as the transform sees it), peak 1.
std::vector<float> WindowCoefficients(WindowFunction window, int n);

// The magnitude spectrum of a stretch of sound: bin k at k x rate / size Hz, each the
// amplitude of a sine at that frequency as a fraction of full scale (a full-scale sine on
// a bin reads 1, 0 dB).
struct Spectrum {
  std::int32_t sampleRate = 0;
  int size = 0;          // the transform size
  int windowLength = 0;  // frames under each window; below size they are zero-padded
  int windows = 0;       // windows averaged (a stretch longer than the size)
  WindowFunction window = WindowFunction::Hann;
  std::vector<float> amplitude;  // size/2 + 1 bins
  double BinFrequency(double bin) const { return bin * sampleRate / size; }
};

struct SpectrumRequest {
  std::int64_t first = 0;
  std::int64_t count = 0;  // at least 2 frames
  int size = 0;            // 0: the stretch's own length, zero-padded to an accepted size 4 to 8 times it
  WindowFunction window = WindowFunction::Hann;
  int channel = 0;  // 1 or 2; 0 averages the two channels of a stereo sound
};

// A stretch no longer than the size is one window over all its frames, zero-padded; a
// longer one is the power average of windows of the size, half a window apart, across it.
// Empty amplitude on a read error.
Spectrum ComputeSpectrum(const AnalysisFrames& source, const SpectrumRequest& request);

// Amplitude as decibels of full scale; silence reads -200.
double AmplitudeDecibels(double amplitude);

struct SpectrumPeak {
  double frequency = 0;  // Hz, between bins
  double level = 0;      // dB of full scale, corrected for where the peak lies between bins
};

// The peaks, strongest first: bins above both neighbours that stand out from the main lobe
// of a stronger neighbour, at most 60 dB under the strongest and above -120 dB, at most
// maxPeaks of them. The frequency and level come from the three bins around each: exactly
// for the Hann and rectangular windows without padding (a pure tone's lobe has a known
// shape), else by a parabola through their levels.
std::vector<SpectrumPeak> FindSpectrumPeaks(const Spectrum& spectrum, int maxPeaks = 32);

// The note a peak is named by: the project's note name (as "La3" in "La3: 440 Hz.").
std::string NoteName(double frequency);

}  // namespace tarvelo
