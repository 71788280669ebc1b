#pragma once

#include <array>
#include <string>

#include "program/sound_document.h"
#include "synth/partial_grid.h"

namespace tarvelo {

struct ProgramState;

// A cell of the partials grid: row 1..500, column 1 (frequency) or 2 (amplitude).
struct GridCell {
  int row = 1;
  int column = 1;
  bool operator==(const GridCell&) const = default;
};

// "Següent" and Enter: frequency to amplitude, amplitude to the next row's frequency; the
// last cell stays.
GridCell NextGridCell(GridCell cell);
// "Anterior": amplitude to frequency, frequency to the row above's amplitude; the first cell
// stays.
GridCell PreviousGridCell(GridCell cell);

// "Inserir": rows row..499 move one down (the old row 500 is lost) and row becomes empty;
// nothing at row 500.
void InsertGridRow(PartialGrid& grid, int row);
// "Suprimir": rows row+1..500 move one up and row 500 becomes empty.
void DeleteGridRow(PartialGrid& grid, int row);
// "Iniciar" after its Yes: "0" in every cell.
void FillGridWithZeros(PartialGrid& grid);

// The two confirmations of the dialog (224, 225): a Yes / No question captioned with
// message 1231; true for Yes.
bool AskPartialsQuestion(ProgramState& state, int message);

// The texts of the six time boxes in the order "D'acord" reads them: duration, attack, decay,
// decay percentage, sustain, release.
using EnvelopeTexts = std::array<std::string, 6>;
EnvelopeTexts EnvelopeTextsOf(const SynthEnvelope& envelope);

// Steps 1 to 4 of "D'acord": code becomes the document's format, the six texts are read as
// integers into SynthEnvelope one by one, each stored as it is read, then uniform. A text
// that is no integer shows the conversion error (the rest is not read, uniform not stored)
// and gives 2046; times that add up to nothing show 2023 as an error box and give 2023;
// otherwise 0.
int AcceptPartialsSettings(ProgramState& state, FormatCode code, const EnvelopeTexts& texts, bool uniform);

}  // namespace tarvelo
