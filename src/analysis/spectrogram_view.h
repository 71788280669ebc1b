#pragma once

#include <cstdint>
#include <string>

#include "analysis/spectrogram.h"
#include "platform/catalogue.h"
#include "program/sound_document.h"

namespace tarvelo {

// The one place the spectrogram pane maps its pixel columns to the sound's frames and back,
// by the view's mapping: column x shows frames from viewStart + x x framesPerColumn on.
double ViewColumnFrame(const ViewState& view, double column);
double ViewFrameColumn(const ViewState& view, double frame);
// The spectrogram column nearest a frame: the window centred closest to it.
std::int64_t SpectrogramColumnAt(const SpectrogramParameters& parameters, double frame);

// Where the pane lies in the client area: across the whole width, from below the last
// channel area down to above the status bar.
ClientRect SpectrogramPaneRect(const ViewState& view, std::int32_t channels, int clientWidth, int clientHeight);

// The pane's pixel rows for rows() bins, 0 at the top: the lowest and highest bin each
// pixel row covers (the highest of several is drawn).
struct PaneRowBins {
  int low = 0, high = 0;
};
PaneRowBins PaneRowToBins(int y, int paneHeight, int rows);
double PaneRowOfFrequency(double frequency, double topFrequency, int paneHeight);

// The dialog's check: the size one of the accepted ones (2173), the hop 1 to
// kMaxSpectrogramHop frames (2174), the top frequency 0 (half the rate) or above 0 and at
// most half the rate (2175). The message is shown and returned; 0 sets parameters.
int CheckSpectrogramParameters(struct ProgramState& state, const std::string& sizeText, const std::string& hopText,
                               const std::string& topText, WindowFunction window, SpectrogramParameters& parameters);

// "Tiempo: 1,25 s | Frecuencia: 440 Hz | Nivel: -20 dB | La3: 440 Hz." for the pane's
// pointer, with " | Altura tonal: ..." when a pitch is known there (0: unvoiced, "sin tono").
std::string PanePointerText(double seconds, double frequency, double decibels, double pitch, bool pitchKnown,
                            Language language = Language::Spanish);

}  // namespace tarvelo
