/*
 * Turns the partials dialog's grid of cell texts into a table of numbers and back, and handles the
 * clipboard form of that grid. FillPartialGrid writes numbers as texts; ValidatePartialGrid is the
 * way back, evaluating the cells as expressions into a working table that replaces the real one
 * only when the whole grid passes. Copy and paste deal in texts alone, so pasted cells are first
 * judged at the next validation.
 */
#include "synth/partial_grid.h"

#include <algorithm>
#include <vector>

#include "expression/expression.h"
#include "program/program_state.h"
#include "document/number_text.h"
#include "platform/memo_lines.h"

namespace tarvelo {

namespace {

// lastRow is a count taken from the clipboard, so it is capped at the grid's last row; row 0 is
// left alone.
void EmptyRows(PartialGrid& grid, std::size_t lastRow) {
  for (std::size_t r = 1; r <= std::min<std::size_t>(lastRow, kMaxPartials); ++r) {
    grid.frequency[r].clear();
    grid.amplitude[r].clear();
  }
}

}  // namespace

int CheckSynthesisTimes(const SynthEnvelope& e) {
  // The sum is made in 64 bits: four int32 times of 2,000,000,000 give 8,000,000,000, which a
  // 32-bit sum could not hold.
  const std::int64_t envelopeSum = std::int64_t(e.attackMs) + e.decayMs + e.sustainMs + e.releaseMs;
  if (e.uniform ? e.durationMs <= 0 : envelopeSum <= 0) return kMessageTimeNotPositive;
  return 0;
}

void ShowPartialsMessage(ProgramState& state, int message) {
  state.host->ShowBox(BoxKind::Information, MessageText(state, kMessagePartialsCaption), MessageText(state, message));
}

void FillPartialGrid(PartialGrid& grid, const PartialTable& table) {
  for (std::size_t r = 1; r <= kMaxPartials; ++r) {
    grid.frequency[r] = NumberText(table.frequency[r]);
    grid.amplitude[r] = NumberText(table.amplitude[r]);
  }
}

GridValidation ValidatePartialGrid(ProgramState& state, const PartialGrid& grid, PartialTable& working,
                                   PartialTable& table) {
  if (grid.frequency[1].empty() && grid.amplitude[1].empty()) return {kMessageNoDataInRow1, 1, 0};
  // Stands when no "0"/"0" row ends the table, that is when the grid is full.
  int count = kMaxPartials;
  CompiledExpression cell;  // each cell is parsed and evaluated alone
  for (int r = 1; r <= kMaxPartials; ++r) {
    const std::size_t row = std::size_t(r);
    working.frequency[row] = 0;
    working.amplitude[row] = 0;
    // The end marker is compared as text, before anything is evaluated.
    const bool frequencyZero = grid.frequency[row] == "0";
    const bool amplitudeZero = grid.amplitude[row] == "0";
    if (frequencyZero && amplitudeZero) {
      // The ending row is not counted: "0"/"0" in row 4 gives 3 partials. Its entries in working
      // were zeroed just above.
      count = r - 1;
      break;
    }
    // Amplitude "0" alone is a silent partial (an analysis gives many); frequency "0" alone
    // cannot be one, since the writer stops at the first zero frequency.
    if (frequencyZero) return {kMessageHalfRow, r, 0};
    float frequency = 0, amplitude = 0;
    if (EvaluateText(cell, state.parameters, grid.frequency[row], frequency) != 0) return {kMessageCellError, r, 1};
    if (EvaluateText(cell, state.parameters, grid.amplitude[row], amplitude) != 0) return {kMessageCellError, r, 2};
    working.frequency[row] = frequency;
    working.amplitude[row] = amplitude;
  }
  // Rows of working after the ending row were not touched and may hold values of an earlier table;
  // count tells which ones are valid.
  working.count = count;
  table = working;
  return {};
}

int LastUsedRow(const PartialGrid& grid) {
  for (int r = kMaxPartials; r >= 1; --r)
    if (!grid.frequency[std::size_t(r)].empty() || !grid.amplitude[std::size_t(r)].empty()) return r;
  return 0;
}

std::string PartialGridCopyText(const PartialGrid& grid) {
  std::string text;
  const int n = LastUsedRow(grid);
  for (std::size_t r = 1; r <= std::size_t(n); ++r) text += grid.frequency[r] + '\t' + grid.amplitude[r] + "\r\n";
  return text;
}

int PastePartialGridText(PartialGrid& grid, std::string_view text) {
  const std::vector<std::string_view> lines = SplitMemoLines(text);
  // One row more than the lines is emptied, so that an empty row separates the pasted table from
  // older rows below it.
  EmptyRows(grid, lines.size() + 1);
  bool twoColumns = true;
  for (std::size_t l = 0; l < lines.size() && !lines[l].empty(); ++l) {
    const auto tab = lines[l].find('\t');
    if (tab == std::string_view::npos) {
      twoColumns = false;
      break;
    }
    // Skips instead of stopping, because a later line without a TAB must still switch the whole
    // text to the one-column reading.
    if (l + 1 > kMaxPartials) continue;  // the grid has 500 rows; the rest has nowhere to go
    grid.frequency[l + 1] = std::string(lines[l].substr(0, tab));
    grid.amplitude[l + 1] = std::string(lines[l].substr(tab + 1));
  }
  if (!twoColumns) {
    // The first pass may already have filled rows before it met the line without a TAB.
    EmptyRows(grid, lines.size() + 1);
    for (std::size_t l = 0; l < lines.size() && !lines[l].empty(); ++l) {
      const std::size_t row = l / 2 + 1;
      if (row > kMaxPartials) break;
      (l % 2 == 0 ? grid.frequency : grid.amplitude)[row] = std::string(lines[l]);
    }
  }
  // The search covers the whole grid, so older rows kept below the pasted ones also push the
  // returned row down.
  const int n = LastUsedRow(grid);
  return n == kMaxPartials ? kMaxPartials : n + 1;
}

}  // namespace tarvelo
