#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/catalogue.h"
#include "program/synth_records.h"
#include "program/message_numbers.h"

namespace tarvelo {

struct ProgramState;

// The accepted axis maxima; 2602 names values above 1 and below 20000.
inline constexpr std::int32_t kGraphMaxYLow = 2, kGraphMaxYHigh = 40000;
inline constexpr std::int32_t kGraphMaxXLow = 2, kGraphMaxXHigh = 19999;

// The plot in client pixels: the frame from (50, 50) to (470, 250), grid lines every 20
// rows and every 40 columns.
inline constexpr int kGraphLeft = 50, kGraphRight = 470, kGraphTop = 50, kGraphBottom = 250;

// One red bar: from (x, 250) up to (x, top), the last point left out.
struct GraphBar {
  int x = 0;
  int top = 0;
};

// The bars of entries 1..count: an entry whose frequency equals the next one's exactly is a
// sine/cosine pair drawn once with the height of both, any other with its |amplitude|. Not
// clipped to the plot; far-off positions are held within a million pixels of it.
std::vector<GraphBar> CoefficientGraphBars(const PartialTable& table, double maxX, double maxY);

// The labels of grid line i = 0..10: amplitude i x maxY / 10 (line at y = 250 - 20 i) and
// frequency i x maxX / 10 (line at x = 50 + 40 i).
std::string GraphAmplitudeLabel(int line, double maxY, Language language = Language::Spanish);
std::string GraphFrequencyLabel(int line, double maxX, Language language = Language::Spanish);

// "Ajustar": axis maxima that hold every bar of the table within the frame, each a round
// value (1, 2, 2.5 or 5 times a power of ten, times 10) so that the grid labels stay round.
// False, with nothing changed, for a table without bars.
bool FitGraphAxes(const PartialTable& table, double& maxX, double& maxY);

// "Aceptar" of the graph options: the Y text must be an integer from 2 to 40000 (else 2601),
// then the X text one from 2 to 19999 (else 2602); the message is shown as an information
// box and returned. On 0 both values are set.
int CheckGraphMaxima(ProgramState& state, const std::string& yText, const std::string& xText, std::int32_t& maxY,
                     std::int32_t& maxX);

}  // namespace tarvelo
