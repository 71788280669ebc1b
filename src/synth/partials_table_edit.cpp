/*
 * Holds the partials dialog's editing rules apart from its widgets: moving between cells, shifting
 * rows, and taking the format and times over into the program state. The grid functions change
 * only the PartialGrid they are given, so the caller has to refresh its view.
 * AcceptPartialsSettings writes to the state as it goes and undoes nothing when it fails.
 */
#include "synth/partials_table_edit.h"

#include "platform/typed_integer.h"
#include "program/message_table.h"
#include "program/program_state.h"

namespace tarvelo {

GridCell NextGridCell(GridCell cell) {
  if (cell.column == 1) return {cell.row, 2};
  if (cell.row < kMaxPartials) return {cell.row + 1, 1};
  return cell;
}

GridCell PreviousGridCell(GridCell cell) {
  if (cell.column == 2) return {cell.row, 1};
  if (cell.row > 1) return {cell.row - 1, 2};
  return cell;
}

void InsertGridRow(PartialGrid& grid, int row) {
  if (row < 1 || row >= kMaxPartials) return;
  // Runs from the bottom up, so that each row is moved on before the row above overwrites it.
  for (int r = kMaxPartials; r > row; --r) {
    grid.frequency[std::size_t(r)] = std::move(grid.frequency[std::size_t(r - 1)]);
    grid.amplitude[std::size_t(r)] = std::move(grid.amplitude[std::size_t(r - 1)]);
  }
  // The row's old texts were moved from, which leaves their content unspecified; clearing makes
  // them empty for certain.
  grid.frequency[std::size_t(row)].clear();
  grid.amplitude[std::size_t(row)].clear();
}

void DeleteGridRow(PartialGrid& grid, int row) {
  if (row < 1 || row > kMaxPartials) return;
  // Runs from the top down, the opposite of inserting, for the same reason: a row is overwritten
  // only after it was moved or is the deleted one.
  for (int r = row; r < kMaxPartials; ++r) {
    grid.frequency[std::size_t(r)] = std::move(grid.frequency[std::size_t(r + 1)]);
    grid.amplitude[std::size_t(r)] = std::move(grid.amplitude[std::size_t(r + 1)]);
  }
  grid.frequency[kMaxPartials].clear();
  grid.amplitude[kMaxPartials].clear();
}

void FillGridWithZeros(PartialGrid& grid) {
  for (std::size_t r = 1; r <= kMaxPartials; ++r) grid.frequency[r] = grid.amplitude[r] = "0";
}

bool AskPartialsQuestion(ProgramState& state, int message) {
  return state.host->ShowBox(BoxKind::YesNo, MessageText(state, kMessagePartialsCaption),
                             MessageText(state, message)) == BoxAnswer::Yes;
}

EnvelopeTexts EnvelopeTextsOf(const SynthEnvelope& e) {
  return {std::to_string(e.durationMs), std::to_string(e.attackMs),  std::to_string(e.decayMs),
          std::to_string(e.decayPercent), std::to_string(e.sustainMs), std::to_string(e.releaseMs)};
}

int AcceptPartialsSettings(ProgramState& state, FormatCode code, const EnvelopeTexts& texts, bool uniform) {
  state.document.formatCode = code;
  SynthEnvelope& e = state.envelope;
  // Must keep the order of EnvelopeTextsOf, since text i goes to field i.
  std::int32_t* const fields[] = {&e.durationMs, &e.attackMs, &e.decayMs, &e.decayPercent, &e.sustainMs, &e.releaseMs};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto value = ParseTypedInteger(texts[i]);
    // If the third text fails, the duration and the attack are already the new ones while the
    // decay and the rest keep their old values.
    if (!value) {
      ShowErrorBox(state, IntegerConversionText(state, texts[i]));
      return kMessageNotAnInteger;
    }
    *fields[i] = *value;
  }
  e.uniform = uniform;
  // The check needs the stored uniform flag to know whether the duration or the envelope counts,
  // so it comes last; its failure leaves the new values in place.
  if (const int message = CheckSynthesisTimes(e); message != 0) {
    ShowErrorNumber(state, message);
    return message;
  }
  return 0;
}

}  // namespace tarvelo
