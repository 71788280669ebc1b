#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/spectrum.h"
#include "platform/catalogue.h"

namespace tarvelo {

struct ProgramState;

// The stretch "Espectro" analyses: the frames of the selected columns of the view (its
// channel, or both channels averaged for a selection across both), or of the whole view when
// nothing is selected, by the view's mapping. message 2172 when it holds fewer than 2 frames.
struct SpectrumStretch {
  int message = 0;
  std::int64_t first = 0, count = 0;
  int channel = 0;
};
SpectrumStretch ViewSpectrumStretch(const ProgramState& state);

// How the spectrum is drawn in a plot of width x height pixels: frequency across (linear
// from 0 or logarithmic from 20 Hz) up to half the rate, level upwards (decibels from the
// floor to 0 dB of full scale, or linear amplitude from 0 to the strongest bin).
struct SpectrumPlot {
  double left = 0, top = 0, width = 1, height = 1;
  double topFrequency = 22050;
  bool logFrequency = false;
  bool decibels = true;
  double floorDb = -120;
  double topAmplitude = 1;  // linear: the amplitude at the top

  double X(double frequency) const;
  double FrequencyAt(double x) const;
  double Y(double amplitude) const;
  double lowFrequency() const { return logFrequency ? 20.0 : 0.0; }
};
// The plot for a spectrum: the top of the linear scale a little above its strongest bin.
SpectrumPlot PlotFor(const Spectrum& spectrum, bool logFrequency, bool decibels, double left, double top,
                     double width, double height);

// The level of the spectrum at a frequency: the nearest bin's amplitude.
double SpectrumAmplitudeAt(const Spectrum& spectrum, double frequency);

// "Frecuencia: 440,12 Hz. | Nivel: -6,02 dB | La3: 440 Hz." for the pointer's position.
std::string SpectrumPointerText(const Spectrum& spectrum, double frequency, Language language = Language::Spanish);

// The values as text for the clipboard: a header, then "frequency<TAB>dB" per bin, with
// decimal commas.
std::string SpectrumValuesText(const Spectrum& spectrum);

// The picture as SVG, the same drawing as the window's: axes, grid labels, the curve and
// the peaks with their frequency and note; its labels in the language.
std::string SpectrumSvg(const Spectrum& spectrum, const std::vector<SpectrumPeak>& peaks, bool logFrequency,
                        bool decibels, int width, int height, Language language = Language::Spanish);

// x rounded to a count of decimals and written as the program writes numbers.
std::string RoundedNumberText(double x, int decimals);

// The peaks the window marks: the strongest few.
inline constexpr int kMarkedPeaks = 8;
// A peak's label: "440,12 Hz La3".
std::string PeakLabel(const SpectrumPeak& peak, Language language = Language::Spanish);

// Grid marks of a plot axis: the values shown along it.
std::vector<double> FrequencyMarks(const SpectrumPlot& plot);
std::vector<double> LevelMarks(const SpectrumPlot& plot);  // dB, or amplitudes when linear

}  // namespace tarvelo
