/*
 * Converts between the spectrogram pane's pixels and the sound's frames, columns and bins, and
 * handles the texts around the pane: the parameters typed in the dialog and the line shown for the
 * pointer. The functions keep no state of their own, so drawing and pointer handling agree as long
 * as both pass the same view and pane size. The two row mappings put the lowest frequency at the
 * bottom, and a change to one must be matched in the other.
 */
#include "analysis/spectrogram_view.h"

#include <algorithm>
#include <cmath>

#include "analysis/real_transform.h"
#include "analysis/spectrum.h"
#include "document/number_text.h"
#include "platform/typed_integer.h"
#include "program/message_table.h"
#include "program/program_state.h"
#include "view/layout.h"
#include "view/note_text.h"

namespace tarvelo {

// This and ViewFrameColumn are inverses: with viewStart 1000 and 10 frames per column, column 5 is
// frame 1050 and back. framesPerColumn must not be 0.
double ViewColumnFrame(const ViewState& view, double column) { return view.viewStart + column * view.framesPerColumn; }
double ViewFrameColumn(const ViewState& view, double frame) { return (frame - view.viewStart) / view.framesPerColumn; }

std::int64_t SpectrogramColumnAt(const SpectrogramParameters& p, double frame) {
  // Frames before the start give column 0, but nothing limits the result at the sound's end. With
  // a hop of 512, frame 1300 lies at 2.54 and gives column 3.
  return RoundToInt64(std::max(frame, 0.0) / std::max(p.hop, 1));
}

ClientRect SpectrogramPaneRect(const ViewState& view, std::int32_t channels, int clientWidth, int clientHeight) {
  const ViewLayout layout = ComputeLayout(view, channels);
  const int top = (channels == 2 ? layout.bottom2 : layout.bottom1) + layout.gap;
  const int bottom = clientHeight - (view.showStatusBar ? kStatusBarHeight : 0) - layout.gap;
  // In a window too low for the pane it gets height 0 rather than a bottom above its top.
  return ClientRect{0, top, clientWidth, std::max(bottom, top)};
}

PaneRowBins PaneRowToBins(int y, int paneHeight, int rows) {
  if (paneHeight <= 1 || rows <= 1) return {0, 0};
  // Pixel row y covers frequencies from its lower edge to its upper edge.
  const double perRow = double(rows - 1) / paneHeight;
  // Rows count from the top and bins from the bottom, hence the reversal. For 513 bins on 128
  // pixel rows perRow is 4: row 127 covers 0 to 4 and row 126 covers 4 to 8.
  const double from = (paneHeight - 1 - y) * perRow, to = (paneHeight - y) * perRow;
  const int low = std::clamp(int(std::lround(from)), 0, rows - 1);
  // When a row spans a bin or more, its upper edge belongs to the row above, so those two rows
  // give bins 0..3 and 4..7. In a taller pane nothing is taken off, and neighbouring rows may
  // share a bin.
  const int high = std::clamp(int(std::lround(to)) - (to - from >= 1 ? 1 : 0), low, rows - 1);
  return {low, high};
}

double PaneRowOfFrequency(double frequency, double topFrequency, int paneHeight) {
  // 0 Hz falls on the last row and the top frequency on row 0: in 201 rows up to 20000 Hz, 5000 Hz
  // is row 150. A higher frequency gives a negative row, which the caller must expect.
  return (paneHeight - 1) - frequency / std::max(topFrequency, 1.0) * (paneHeight - 1);
}

// The first field that fails ends the check, and parameters is written only after all have passed,
// so a refused dialog leaves the old values whole.
int CheckSpectrogramParameters(ProgramState& state, const std::string& sizeText, const std::string& hopText,
                               const std::string& topText, WindowFunction window, SpectrogramParameters& parameters) {
  double top = 0;
  auto fail = [&](int message) {
    ShowInfoBox(state, MessageText(state, message));
    return message;
  };
  const auto size = ParseTypedInteger(sizeText);
  if (!size || !IsTransformSize(*size)) return fail(kMessageSpectrogramSize);
  const auto hop = ParseTypedInteger(hopText);
  if (!hop || *hop < 1 || *hop > kMaxSpectrogramHop) return fail(kMessageSpectrogramHop);
  std::string t = topText;
  // A decimal comma is taken as a point: "440,5" is read as 440.5.
  std::replace(t.begin(), t.end(), ',', '.');
  char* end = nullptr;
  top = std::strtod(t.c_str(), &end);
  const double half = state.document.sampleRate / 2.0;
  // Empty text needs its own test, since strtod would give 0 with end at the terminator, the same
  // as a typed 0. The test of *end refuses trailing text such as "440 Hz", and the negated
  // comparison also refuses NaN.
  if (t.empty() || *end != '\0' || !(top >= 0) || top > half) return fail(kMessageSpectrogramTop);
  parameters.size = *size;
  parameters.hop = *hop;
  parameters.top = top;
  parameters.window = window;
  return 0;
}

std::string PanePointerText(double seconds, double frequency, double decibels, double pitch, bool pitchKnown,
                            Language language) {
  const auto num = [language](double x) { return ShownNumberText(language, x); };
  const std::string time = num(RoundHalfEven(seconds * 1000) / 1000);
  const std::string hz = num(RoundHalfEven(frequency * 10) / 10);
  const std::string db = num(RoundHalfEven(decibels * 10) / 10);
  const std::string note = NoteText(frequency, language);
  // Tested before the value, so that a pitch not known yet is not reported as unvoiced.
  if (!pitchKnown)
    return FillMessage(
        Translate(language, TR_TEXT("Espectrograma", "Tiempo: %1 s | Frecuencia: %2 Hz | Nivel: %3 dB | %4")),
        {time, hz, db, note});
  if (pitch <= 0)
    return FillMessage(Translate(language, TR_TEXT("Espectrograma",
                                                   "Tiempo: %1 s | Frecuencia: %2 Hz | Nivel: %3 dB | %4 | "
                                                   "Altura tonal: sin tono")),
                       {time, hz, db, note});
  return FillMessage(Translate(language, TR_TEXT("Espectrograma",
                                                 "Tiempo: %1 s | Frecuencia: %2 Hz | Nivel: %3 dB | %4 | "
                                                 "Altura tonal: %5 Hz %6")),
                     {time, hz, db, note, num(RoundHalfEven(pitch * 100) / 100), NoteName(pitch)});
}

}  // namespace tarvelo
