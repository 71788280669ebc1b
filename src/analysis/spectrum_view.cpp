#include "analysis/spectrum_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analysis/spectrogram_picture.h"
#include "document/number_text.h"
#include "program/message_table.h"
#include "program/program_state.h"
#include "view/note_text.h"
#include "view/view_moves.h"

namespace tarvelo {

namespace {

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

// SVG wants a decimal point whatever the locale.
std::string SvgNumber(double v) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 2).ptr;
  return std::string(text, end);
}

}  // namespace

std::string RoundedNumberText(double x, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return NumberText(RoundHalfEven(x * scale) / scale);
}

SpectrumStretch ViewSpectrumStretch(const ProgramState& state) {
  const ViewState& view = state.view;
  const std::int64_t frames = state.document.sampleCount;
  SpectrumStretch stretch;
  std::int64_t first = 0, end = 0;  // frames [first, end)
  if (view.selectionMode != 0) {
    const std::int32_t s = std::min(view.selectionAnchor, view.selectionEnd);
    const std::int32_t e = std::max(view.selectionAnchor, view.selectionEnd);
    // The selection's ends are frames counted from the view's first.
    first = std::int64_t(view.viewStart) + s;
    end = std::int64_t(view.viewStart) + e + 1;
    stretch.channel = view.selectionMode == 1 || view.selectionMode == 2 ? view.selectionMode : 0;
  } else {
    // The whole view: the columns of the client area, or the frames loaded before any painting.
    const std::int32_t width = view.clientRect.right - view.clientRect.left;
    first = view.viewStart;
    end = width > 0 ? ColumnFrame(view, width) : first + view.viewCount;
  }
  stretch.first = std::clamp<std::int64_t>(first, 0, frames);
  stretch.count = std::clamp<std::int64_t>(end, 0, frames) - stretch.first;
  if (state.document.channels != 2) stretch.channel = 0;
  if (stretch.count < 2) stretch.message = kMessageSpectrumTooShort;
  return stretch;
}

double SpectrumPlot::X(double f) const {
  if (logFrequency) {
    const double lo = std::log(lowFrequency()), hi = std::log(std::max(topFrequency, 40.0));
    return left + (std::log(std::max(f, 1.0)) - lo) / (hi - lo) * width;
  }
  return left + f / std::max(topFrequency, 1.0) * width;
}

double SpectrumPlot::FrequencyAt(double x) const {
  const double t = (x - left) / width;
  if (logFrequency) {
    const double lo = std::log(lowFrequency()), hi = std::log(std::max(topFrequency, 40.0));
    return std::exp(lo + t * (hi - lo));
  }
  return t * topFrequency;
}

double SpectrumPlot::Y(double amplitude) const {
  double t;
  if (decibels)
    t = (std::max(AmplitudeDecibels(amplitude), floorDb) - floorDb) / -floorDb;
  else
    t = amplitude / topAmplitude;
  return top + height - std::clamp(t, 0.0, 1.0) * height;
}

SpectrumPlot PlotFor(const Spectrum& spectrum, bool logFrequency, bool decibels, double left, double top,
                     double width, double height) {
  SpectrumPlot plot;
  plot.left = left;
  plot.top = top;
  plot.width = width;
  plot.height = height;
  plot.topFrequency = spectrum.sampleRate / 2.0;
  plot.logFrequency = logFrequency;
  plot.decibels = decibels;
  float strongest = 0;
  for (float a : spectrum.amplitude) strongest = std::max(strongest, a);
  plot.topAmplitude = strongest > 0 ? strongest * 1.1 : 1.0;
  return plot;
}

double SpectrumAmplitudeAt(const Spectrum& spectrum, double frequency) {
  if (spectrum.amplitude.empty() || spectrum.sampleRate <= 0) return 0;
  const auto bin = std::clamp<std::int64_t>(RoundToInt64(frequency * spectrum.size / spectrum.sampleRate), 0,
                                            std::int64_t(spectrum.amplitude.size()) - 1);
  return spectrum.amplitude[std::size_t(bin)];
}

std::string SpectrumPointerText(const Spectrum& spectrum, double frequency, Language language) {
  const double decibels = AmplitudeDecibels(SpectrumAmplitudeAt(spectrum, frequency));
  return FillMessage(Translate(language, TR_TEXT("Espectro", "Frecuencia: %1 Hz. | Nivel: %2 dB | %3")),
                     {ShownNumber(language, RoundedNumberText(frequency, 2)),
                      ShownNumber(language, RoundedNumberText(decibels, 2)), NoteText(frequency, language)});
}

std::string SpectrumValuesText(const Spectrum& spectrum) {
  std::string text = "Frecuencia (Hz)\tNivel (dB)\n";
  for (std::size_t k = 0; k < spectrum.amplitude.size(); ++k)
    text += RoundedNumberText(spectrum.BinFrequency(double(k)), 3) + '\t' + RoundedNumberText(AmplitudeDecibels(spectrum.amplitude[k]), 2) + '\n';
  return text;
}

std::string PeakLabel(const SpectrumPeak& peak, Language language) {
  return ShownNumber(language, RoundedNumberText(peak.frequency, 2)) + " Hz " + NoteName(peak.frequency);
}

std::vector<double> FrequencyMarks(const SpectrumPlot& plot) {
  std::vector<double> marks;
  if (plot.logFrequency) {
    for (double decade = 10; decade <= plot.topFrequency; decade *= 10)
      for (double m : {1.0, 2.0, 5.0})
        if (m * decade >= plot.lowFrequency() && m * decade <= plot.topFrequency) marks.push_back(m * decade);
    return marks;
  }
  const double step = AxisStep(plot.topFrequency, 10);
  for (double f = 0; f <= plot.topFrequency + 1e-9; f += step) marks.push_back(f);
  return marks;
}

std::vector<double> LevelMarks(const SpectrumPlot& plot) {
  std::vector<double> marks;
  if (plot.decibels) {
    for (double db = 0; db >= plot.floorDb - 1e-9; db -= 20) marks.push_back(db);
    return marks;
  }
  const double step = AxisStep(plot.topAmplitude, 5);
  for (double a = 0; a <= plot.topAmplitude + 1e-12; a += step) marks.push_back(a);
  return marks;
}

std::string SpectrumSvg(const Spectrum& spectrum, const std::vector<SpectrumPeak>& peaks, bool logFrequency,
                        bool decibels, int width, int height, Language language) {
  const auto shown = [language](std::string text) { return ShownNumber(language, std::move(text)); };
  const auto said = [language](CatalogueText text) { return Escaped(Translate(language, text)); };
  const SpectrumPlot plot = PlotFor(spectrum, logFrequency, decibels, 60, 20, width - 80, height - 60);
  auto n = SvgNumber;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
                    std::to_string(width) + ' ' + std::to_string(height) +
                    "\" font-family=\"sans-serif\" font-size=\"11\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  for (double f : FrequencyMarks(plot)) {
    const std::string x = n(plot.X(f));
    svg += "<line x1=\"" + x + "\" y1=\"" + n(plot.top) + "\" x2=\"" + x + "\" y2=\"" + n(plot.top + plot.height) +
           "\" stroke=\"#c0c0c0\" stroke-dasharray=\"3,3\"/>\n<text x=\"" + x + "\" y=\"" +
           n(plot.top + plot.height + 14) + "\" text-anchor=\"middle\">" + shown(NumberText(f)) + "</text>\n";
  }
  for (double v : LevelMarks(plot)) {
    const double amplitude = decibels ? std::pow(10.0, v / 20) : v;
    const std::string y = n(plot.Y(amplitude));
    svg += "<line x1=\"" + n(plot.left) + "\" y1=\"" + y + "\" x2=\"" + n(plot.left + plot.width) + "\" y2=\"" + y +
           "\" stroke=\"#c0c0c0\" stroke-dasharray=\"3,3\"/>\n<text x=\"" + n(plot.left - 4) + "\" y=\"" +
           n(plot.Y(amplitude) + 4) + "\" text-anchor=\"end\">" +
           shown(decibels ? NumberText(v) : RoundedNumberText(v, 4)) + "</text>\n";
  }
  svg += "<rect x=\"" + n(plot.left) + "\" y=\"" + n(plot.top) + "\" width=\"" + n(plot.width) + "\" height=\"" +
         n(plot.height) + "\" fill=\"none\" stroke=\"black\"/>\n";
  svg += "<text x=\"" + n(plot.left + plot.width / 2) + "\" y=\"" + std::to_string(height - 8) +
         "\" text-anchor=\"middle\" font-weight=\"bold\">" + said(TR_TEXT("Espectro", "Frecuencia (Hz)")) +
         "</text>\n<text x=\"8\" y=\"12\" font-weight=\"bold\">" +
         said(decibels ? TR_TEXT("Espectro", "Nivel (dB)") : TR_TEXT("Espectro", "Amplitud")) + "</text>\n";
  svg += "<polyline fill=\"none\" stroke=\"#008000\" points=\"";
  for (std::size_t k = 0; k < spectrum.amplitude.size(); ++k) {
    const double f = spectrum.BinFrequency(double(k));
    if (f < plot.lowFrequency()) continue;
    svg += n(plot.X(f)) + ',' + n(plot.Y(spectrum.amplitude[k])) + ' ';
  }
  svg += "\"/>\n";
  for (std::size_t i = 0; i < peaks.size() && i < std::size_t(kMarkedPeaks); ++i) {
    const SpectrumPeak& p = peaks[i];
    const double amplitude = std::pow(10.0, p.level / 20);
    const std::string x = n(plot.X(p.frequency)), y = n(plot.Y(amplitude));
    svg += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"3\" fill=\"red\"/>\n<text x=\"" + x + "\" y=\"" +
           n(plot.Y(amplitude) - 6) + "\" fill=\"red\" text-anchor=\"middle\">" + Escaped(PeakLabel(p, language)) +
           "</text>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace tarvelo
