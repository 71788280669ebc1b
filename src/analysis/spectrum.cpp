#include "analysis/spectrum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/analysis_frames.h"
#include "analysis/real_transform.h"
#include "view/note_text.h"

namespace tarvelo {

namespace {

// Half the width of each window's main lobe, in bins of an unpadded transform.
int MainLobeBins(WindowFunction window) {
  switch (window) {
    case WindowFunction::Rectangular:
      return 1;
    case WindowFunction::BlackmanHarris:
      return 4;
    default:
      return 2;
  }
}

// The Hann lobe at d bins from its centre, relative to its centre: sinc(d) / (1 - d^2).
double HannLobe(double d) {
  if (std::abs(d) < 1e-9) return 1.0;
  const double x = std::numbers::pi * d;
  return std::sin(x) / x / (1.0 - d * d);
}

}  // namespace

std::optional<WindowFunction> ParseWindowFunction(std::string_view word) {
  for (WindowFunction w : {WindowFunction::Hann, WindowFunction::Rectangular, WindowFunction::Hamming,
                           WindowFunction::BlackmanHarris})
    if (word == WindowFunctionWord(w)) return w;
  return std::nullopt;
}

std::string_view WindowFunctionWord(WindowFunction window) {
  switch (window) {
    case WindowFunction::Rectangular:
      return "rect";
    case WindowFunction::Hamming:
      return "hamming";
    case WindowFunction::BlackmanHarris:
      return "blackman-harris";
    default:
      return "hann";
  }
}

std::vector<float> WindowCoefficients(WindowFunction window, int n) {
  std::vector<float> w(std::size_t(std::max(n, 0)), 1.0f);
  // Cosine sums: a0 - a1 cos(x) + a2 cos(2x) - a3 cos(3x), x = 2 pi i / n.
  double a[4] = {1, 0, 0, 0};
  switch (window) {
    case WindowFunction::Hann:
      a[0] = a[1] = 0.5;
      break;
    case WindowFunction::Hamming:
      a[0] = 0.54;
      a[1] = 0.46;
      break;
    case WindowFunction::BlackmanHarris:  // the four-term one, sidelobes at -92 dB
      a[0] = 0.35875;
      a[1] = 0.48829;
      a[2] = 0.14128;
      a[3] = 0.01168;
      break;
    case WindowFunction::Rectangular:
      return w;
  }
  for (int i = 0; i < n; ++i) {
    const double x = 2.0 * std::numbers::pi * i / n;
    w[std::size_t(i)] = float(a[0] - a[1] * std::cos(x) + a[2] * std::cos(2 * x) - a[3] * std::cos(3 * x));
  }
  return w;
}

double AmplitudeDecibels(double amplitude) { return amplitude > 1e-10 ? 20.0 * std::log10(amplitude) : -200.0; }

Spectrum ComputeSpectrum(const AnalysisFrames& source, const SpectrumRequest& request) {
  Spectrum spectrum;
  spectrum.sampleRate = source.sampleRate();
  spectrum.window = request.window;
  const std::int64_t count = std::max<std::int64_t>(request.count, 1);
  // The stretch's own length padded at least four times over: finely spaced bins put the
  // parabola through the top of a peak within a small fraction of a bin.
  const int size = IsTransformSize(request.size) ? request.size : TransformSizeFor(4 * count);
  spectrum.size = size;
  const int length = int(std::min<std::int64_t>(count, size));
  spectrum.windowLength = length;
  const std::vector<float> w = WindowCoefficients(request.window, length);
  double sum = 0;
  for (float v : w) sum += v;
  const std::int64_t hop = std::max(1, length / 2);
  const std::int64_t windows = count <= length ? 1 : 1 + (count - length + hop - 1) / hop;
  spectrum.windows = int(windows);

  RealTransform transform(size);
  std::vector<double> power(std::size_t(size / 2 + 1), 0.0);
  std::span<float> in = transform.input();
  for (std::int64_t j = 0; j < windows; ++j) {
    // The last window ends at the stretch's end, so no frame past it is read.
    const std::int64_t start = request.first + std::min(j * hop, count - length);
    std::fill(in.begin(), in.end(), 0.0f);
    if (!source.Read(start, in.first(std::size_t(length)), request.channel)) return Spectrum{};
    for (int i = 0; i < length; ++i) in[std::size_t(i)] *= w[std::size_t(i)];
    transform.Run();
    const auto out = transform.output();
    for (std::size_t k = 0; k < power.size(); ++k) power[k] += std::norm(out[k]);
  }
  spectrum.amplitude.resize(power.size());
  const double gain = sum > 0 ? 2.0 / sum : 0.0;
  for (std::size_t k = 0; k < power.size(); ++k) {
    // Bin 0 and the bin at half the rate hold a constant or a cosine whole: no factor 2.
    const double edge = k == 0 || k + 1 == power.size() ? 0.5 : 1.0;
    spectrum.amplitude[k] = float(std::sqrt(power[k] / double(windows)) * gain * edge);
  }
  return spectrum;
}

std::vector<SpectrumPeak> FindSpectrumPeaks(const Spectrum& spectrum, int maxPeaks) {
  std::vector<SpectrumPeak> peaks;
  const std::vector<float>& a = spectrum.amplitude;
  if (a.size() < 3 || spectrum.windowLength <= 0) return peaks;
  const bool padded = spectrum.windowLength < spectrum.size;
  const int lobe = int(std::ceil(MainLobeBins(spectrum.window) * double(spectrum.size) / spectrum.windowLength));
  const float strongest = *std::max_element(a.begin(), a.end());
  const double floor = std::max(AmplitudeDecibels(strongest) - 60.0, -120.0);
  struct Candidate {
    std::size_t bin;
    float value;
  };
  std::vector<Candidate> candidates;
  for (std::size_t k = 1; k + 1 < a.size(); ++k) {
    if (!(a[k] > a[k - 1] && a[k] >= a[k + 1]) || AmplitudeDecibels(a[k]) < floor) continue;
    // The highest within the lobe on either side: a sidelobe or a shoulder is not a peak.
    const std::size_t from = k > std::size_t(lobe) ? k - std::size_t(lobe) : 0;
    const std::size_t to = std::min(a.size() - 1, k + std::size_t(lobe));
    if (*std::max_element(a.begin() + std::ptrdiff_t(from), a.begin() + std::ptrdiff_t(to) + 1) > a[k]) continue;
    candidates.push_back({k, a[k]});
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& x, const Candidate& y) { return x.value > y.value; });
  if (int(candidates.size()) > maxPeaks) candidates.resize(std::size_t(std::max(maxPeaks, 0)));
  for (const Candidate& c : candidates) {
    const double left = a[c.bin - 1], centre = a[c.bin], right = a[c.bin + 1];
    double offset = 0, level = AmplitudeDecibels(centre);
    const bool up = right >= left;
    const double r = (up ? right : left) / centre;
    if (spectrum.window == WindowFunction::Hann && !padded && centre > 0) {
      // The ratio of the larger neighbour to the centre fixes where a Hann lobe lies.
      offset = std::clamp((2 * r - 1) / (r + 1), 0.0, 0.5) * (up ? 1 : -1);
      level = AmplitudeDecibels(centre / HannLobe(offset));
    } else if (spectrum.window == WindowFunction::Rectangular && !padded && centre > 0) {
      // And of a sinc, the rectangular window's lobe.
      offset = std::clamp(r / (1 + r), 0.0, 0.5) * (up ? 1 : -1);
      const double x = std::numbers::pi * offset;
      level = AmplitudeDecibels(std::abs(offset) < 1e-9 ? centre : centre * x / std::sin(x));
    } else if (left > 0 && right > 0) {
      const double l = AmplitudeDecibels(left), m = level, r = AmplitudeDecibels(right);
      const double denominator = l - 2 * m + r;
      if (denominator < 0) {
        offset = std::clamp(0.5 * (l - r) / denominator, -0.5, 0.5);
        level = m - 0.25 * (l - r) * offset;
      }
    }
    peaks.push_back({spectrum.BinFrequency(double(c.bin) + offset), level});
  }
  // Corrected levels may reorder peaks of nearly equal height.
  std::stable_sort(peaks.begin(), peaks.end(), [](const SpectrumPeak& x, const SpectrumPeak& y) {
    return x.level > y.level;
  });
  return peaks;
}

std::string NoteName(double frequency) {
  const std::string text = NoteText(frequency);
  return text.substr(0, text.find(':'));
}

}  // namespace tarvelo
