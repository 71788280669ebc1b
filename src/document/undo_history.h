#pragma once

#include "program/undo_records.h"

namespace tarvelo {

struct ProgramState;

// At least this many sounds are kept for Undo, as far as the free disk allows.
inline constexpr std::size_t kUndoSteps = 32;
// A kept sound of the working folder goes first when less than this is left free on its disk,
// so that the next recording or producer still finds room.
inline constexpr std::int64_t kUndoReserveBytes = 256LL << 20;

// A command that is about to replace the current sound calls this first, once the user has
// agreed and before the document is reset: the sound shown now (its bytes, name, caption,
// modified flag, view and selection) becomes the newest Undo step and Redo is emptied. A
// sound of the working file keeps its bytes by moving to a file of its own in the working
// folder (the working file is made anew, empty); a file read where it lies is kept by name.
// Nothing is kept when no sound is open.
void KeepSoundForUndo(ProgramState& state);

// A command that kept the sound and then left it shown as it was takes the step back: the
// sound is the working file's again.
void WithdrawSoundFromUndo(ProgramState& state);

bool CanUndo(const ProgramState& state);
bool CanRedo(const ProgramState& state);
// Brings back the newest kept sound, keeping the current one for Redo (and the reverse).
// Nothing while a device runs. False when there was nothing to bring back.
bool Undo(ProgramState& state);
bool Redo(ProgramState& state);

// True when the open sound is the working file itself.
bool ShowsWorkFile(const ProgramState& state);

// At the end: the kept sounds' files are removed, or, with keepUnsaved, those of modified
// sounds are left for the next start to offer.
void EndUndoHistory(ProgramState& state, bool keepUnsaved);

}  // namespace tarvelo
