#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "program/synth_records.h"
#include "program/message_numbers.h"

namespace tarvelo {

struct ProgramState;

// The texts of the partials grid, rows 1..500 (row 0 unused); column 1 frequency,
// column 2 amplitude.
struct PartialGrid {
  std::array<std::string, kMaxPartials + 1> frequency;
  std::array<std::string, kMaxPartials + 1> amplitude;
};

// The dialog's check of the times it accepts: 2023 when a uniform sound lasts 0 ms or less
// or the four envelope times of a shaped one add up to 0 or less; else 0. Single times may
// be negative and the decay percentage is not checked.
int CheckSynthesisTimes(const SynthEnvelope& envelope);

// A message of the partials dialog: an information box captioned with message 1231.
void ShowPartialsMessage(ProgramState& state, int message);

// Every row written from the table with NumberText, as the dialog shows it.
void FillPartialGrid(PartialGrid& grid, const PartialTable& table);

// The outcome of a validation: message 0 on success; otherwise the message and, for 227
// and 228, the cell to select (row 1..500, column 1 or 2).
struct GridValidation {
  int message = 0;
  int row = 0;
  int column = 0;
};

// Reads the grid into working (entries up to the failing row, count on success) and, only
// on success, copies working into table. Cells are evaluated as expressions at X = 0; a row
// "0"/"0" ends the table, a frequency "0" beside another amplitude is 227 and an amplitude
// "0" beside another frequency is a partial of amplitude 0.
GridValidation ValidatePartialGrid(ProgramState& state, const PartialGrid& grid, PartialTable& working,
                                   PartialTable& table);

// The highest row with a non-empty cell ("0" counts), 0 when none.
int LastUsedRow(const PartialGrid& grid);

// What "Copiar" puts on the clipboard: one line per row up to the last used one, frequency
// TAB amplitude CR LF; empty when no row is used.
std::string PartialGridCopyText(const PartialGrid& grid);

// What "Enganxar" does with a clipboard text: empties rows 1..L+1 (L lines) and reads
// frequency TAB amplitude per line, or, when a line has no TAB, one value per line
// alternating columns; rows beyond L+1 keep their texts. Returns the row the cursor moves to.
int PastePartialGridText(PartialGrid& grid, std::string_view text);

}  // namespace tarvelo
