#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/frame_source.h"
#include "platform/own_files.h"

namespace tarvelo {

struct ProgramState;

// The rights notice of an edited sound's ICOP chunk; 67 bytes like the others, so its
// samples start at byte 134 too.
inline constexpr std::string_view kEditIcopText =
    "Sonido editado con Tarvelo de Zarpel 96, libre para usos educativos";

// What is done to the frames of one piece of the new sound.
enum class SampleChange {
  Copy,     // as they are: their bytes are copied unchanged
  Silence,  // 0 (128 in an 8-bit sound)
  FadeIn,   // frame i of n times i / n: from silence up to just below the original
  FadeOut,  // frame i of n times (n - 1 - i) / n: the fade-in backwards
  Gain,     // times factor
  Invert,   // -v
};

// One run of frames of the new sound: count frames of source from first on, changed.
struct EditPiece {
  const FrameSource* source = nullptr;
  std::int64_t first = 0;
  std::int64_t count = 0;
  SampleChange change = SampleChange::Copy;
  double factor = 1.0;  // Gain
  int channel = 0;      // 0 every channel; 1 or 2 that channel alone, the other copied
};

// Writes the pieces one after another as a WAV file of the program's own layout in format
// (channels, bits, rate; a piece of another source format is converted to it) into path,
// created anew without following a link, through bounded buffers, with the progress in the
// first status line and Escape through the host. Frames a file lacks before its data chunk
// ends are written as silence. 0, or the message: 2018-2021 for a file that cannot be
// created or written (a full disk), 2014 on a read error, kMessageEditAborted,
// kMessageEditTooLong. The file is left empty after a failure.
int WriteEditPieces(ProgramState& state, const std::vector<EditPiece>& pieces, const FrameFormat& format,
                    const std::string& path);
// The same into a file of the working folder, named through the folder's descriptor.
int WriteEditPieces(ProgramState& state, const std::vector<EditPiece>& pieces, const FrameFormat& format,
                    const FolderEntry& file);

// The one sample rule of every change: rounded half to even, clipped to the format's range.
std::int32_t ChangeSample(std::int32_t value, SampleChange change, double factor, std::int64_t index,
                          std::int64_t count, int bits);

// The factor that brings the largest magnitude of the frames to peakDbfs below full scale
// (127 or 32767); 1 for silence. -1 when the frames cannot be read, -2 after Escape.
double NormalizeFactor(ProgramState& state, const FrameSource& source, std::int64_t first, std::int64_t count,
                       double peakDbfs);

// The operations the edit commands offer.
enum class EditOperation { Cut, Copy, Delete, Trim, Silence, FadeIn, FadeOut, Gain, Normalize, Invert, Paste };

// A range of frames of the current sound, on one channel (1, 2) or all (0).
struct FrameRange {
  std::int64_t first = 0;
  std::int64_t count = 0;
  int channel = 0;
};

struct EditRequest {
  EditOperation operation = EditOperation::Delete;
  FrameRange range;
  double gainDb = 0.0;            // Gain
  double peakDbfs = 0.0;          // Normalize
  const FrameSource* pasted = nullptr;  // Paste: inserted at range.first, replacing range.count frames
};

// The pieces of the sound the request makes from the sound source holds; an operation that
// changes only part of a sound keeps the rest as pieces copied unchanged. Copy gives the
// selected frames alone. 0, or kMessageEditEmptyRange / kMessageEditOutsideSound.
int PlanEdit(ProgramState& state, const FrameSource& source, const EditRequest& request,
             std::vector<EditPiece>& pieces);

// The frames a plan writes, and whether they fit a WAV file's 32-bit sizes.
std::int64_t PlannedFrames(const std::vector<EditPiece>& pieces);
bool FitsWaveFile(std::int64_t frames, const FrameFormat& format);

// The format an edit of source writes: its channels, size and rate.
FrameFormat EditFormatOf(const FrameSource& source);

// Another sound file open for reading as frames. One the program does not show as it lies
// is first converted into scratch as the opening converts it: a WAV file of 24 bits, floats
// or 3+ channels (8-bit stays 8-bit, any other size becomes 16-bit, the first two
// channels), another kind of file or encoding decoded to 16 bits.
class OtherSound {
 public:
  // 0, or the reader's or the decoder's message.
  int Open(ProgramState& state, const std::string& path, const std::string& scratch);
  const FrameSource& Frames() const { return source_; }

 private:
  int OpenShown(const std::string& path, bool convert, ProgramState* state, const std::string& scratch);
  RiffFile file_;
  FrameSource source_{file_, FrameFormat{}};
};

}  // namespace tarvelo
