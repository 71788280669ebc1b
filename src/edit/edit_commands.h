#pragma once

#include <string>

#include "edit/sound_edit.h"

namespace tarvelo {

struct ProgramState;

// The selection as frames of the sound: a channel selection (from the first frame of its
// left column up to the first frame of its right one, on its channel), else the strip's
// range (both channels); a single point is an empty range where it lies. None gives
// false, and the range then starts at the view's first frame.
bool SelectedFrames(const ProgramState& state, FrameRange& range);
// Shows a range as the selection: in the channel areas when it fits the view (the view
// moved to it if it is not already in sight), otherwise in the strip.
void SelectFrames(ProgramState& state, const FrameRange& range);

// The files of the edits, in the working folder beside the working file: the sound each
// edit writes before it becomes the current one, the sound clipboard (a WAV file), and a
// sound taken from elsewhere converted for pasting.
std::string EditFilePath(const ProgramState& state);
std::string SoundClipboardPath(const ProgramState& state);
std::string PasteScratchPath(const ProgramState& state);
// Removes them at the end of the program.
void RemoveEditFiles(const ProgramState& state);

// Called with the sound shown now, once its edit is written and before it replaces it:
// the place where the edit becomes a step the user can undo.
void KeepSoundBeforeEdit(ProgramState& state);

// Edits the current sound: the new sound is written to a file of its own and only then
// becomes the current one, in the working file, modified, under the name it had, with the
// view where it was and the changed (pasted, remaining) range selected. Cut also puts the
// frames in the sound clipboard first; Paste takes it from there (request.pasted unused).
// Nothing is changed on a failure, which is reported. 0 or the message.
int EditCurrentSound(ProgramState& state, EditRequest request);

// Puts the frames of range (both channels) into the sound clipboard. 0 or the message
// (reported).
int CopyToSoundClipboard(ProgramState& state, const FrameRange& range);
bool SoundClipboardHolds(const ProgramState& state);

// Writes the result of request on the sound source holds as a WAV file into path (a
// temporary file the caller puts in place), without following a link. The current sound is
// not changed. 0 or the message (not reported); frames receives the frames written.
int WriteEdit(ProgramState& state, const FrameSource& source, const EditRequest& request, const std::string& path,
              std::int64_t* frames = nullptr);

// A level typed by the user (blanks around it; a comma, point or apostrophe as the decimal
// separator): false when it is no number.
bool ParseLevel(const std::string& text, double& value);
// 0, or the message that refuses the value: a gain of -100..100 dB, a peak of -100..0 dBFS.
int CheckGain(double db);
int CheckPeak(double dbfs);

}  // namespace tarvelo
