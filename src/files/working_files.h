#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvelo {

struct ProgramState;

// A sound that an instance no longer running left in the working folder: a working file or
// a sound kept for Undo, complete or cut short by a kill or a power cut.
struct LeftOverSound {
  std::string path;
  int fd = -1;                  // open and locked by this instance while it is offered
  std::int64_t changedTime = 0;  // seconds since the epoch, when it was last written
  std::int64_t frames = 0;       // whole frames on the disk
  std::int32_t sampleRate = 0;
  std::string formerName;        // the name the sound had, empty when it had none
};

// Where a file of the program's own layout keeps its sound, as far as its bytes tell.
struct SoundExtent {
  bool sound = false;          // a format and at least one whole frame of data
  std::int64_t dataOffset = 0;  // the first sample byte
  std::int64_t dataBytes = 0;   // whole frames only
  std::int32_t blockAlign = 0;
  std::int32_t sampleRate = 0;
  bool complete = false;       // its RIFF and data sizes already say so
};
SoundExtent MeasureSound(int fd);
// Writes the RIFF and data sizes of the extent into the file and cuts off a partial frame
// (a pad byte follows an odd data size). False when the file could not be mended.
bool RepairSound(int fd, const SoundExtent& extent);

// The working folder's left-over sounds that no live instance holds, newest first; each is
// locked until offered. Left-over files that hold no sound are removed.
std::vector<LeftOverSound> FindLeftOverSounds(ProgramState& state);
// The question about it: its name, date and length.
std::string LeftOverQuestion(const ProgramState& state, const LeftOverSound& sound);
// "Sí": mended, made this instance's working file and opened as the current sound,
// modified. 0 or the reader's message.
int RecoverLeftOverSound(ProgramState& state, LeftOverSound& sound);
// "No": removed. "Cancelar": left for the next start.
void DiscardLeftOverSound(ProgramState& state, LeftOverSound& sound);
void KeepLeftOverSound(LeftOverSound& sound);
// The start-up step: each left-over sound asked about in turn, newest first. After a Yes
// the next one answered Yes keeps the one before for Undo.
void OfferLeftOverSounds(ProgramState& state);

// The end of the program. After the close question every working file of this instance is
// removed; ended by a signal (keepUnsaved) the files of modified sounds stay, so that the
// next start offers them.
void EndWorkingFiles(ProgramState& state, bool keepUnsaved);

}  // namespace tarvelo
