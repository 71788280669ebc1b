/*
 * Carries out the edits on the current sound and translates between the selection on screen and
 * ranges of frames. EditCurrentSound plans the edit, writes the result to a file of its own, keeps
 * the old sound for undo, renames the new file over the working file and opens it again. The sound
 * is read until the writing is complete, so the rename must not come earlier. The sound clipboard
 * is a WAV file in the same folder, written by the same planning and writing steps and replaced by
 * a rename as well.
 */
#include "edit/edit_commands.h"

#include <stdio.h>
#include <stdlib.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "document/document.h"
#include "document/open_sound_file.h"
#include "document/undo_history.h"
#include "document/wave_reader.h"
#include "document/wave_writer.h"
#include "program/program_state.h"
#include "view/view_moves.h"

namespace tarvelo {

namespace {

// The working folder's files, through its descriptor.
bool RenameInFolder(const ProgramState& state, const std::string& from, const std::string& to) {
  const FolderEntry a = WorkingEntry(state, from), b = WorkingEntry(state, to);
  return ::renameat(a.folderFd, a.name.c_str(), b.folderFd, b.name.c_str()) == 0;
}

void RemoveInFolder(const ProgramState& state, const std::string& path) {
  const FolderEntry entry = WorkingEntry(state, path);
  if (!entry.name.empty()) ::unlinkat(entry.folderFd, entry.name.c_str(), 0);
}

// Writes the plan into a file of its own beside path and renames it over path, so that a
// failure leaves what path held.
int WritePlanBeside(ProgramState& state, const std::vector<EditPiece>& pieces, const FrameFormat& format,
                    const std::string& path, int notWritten) {
  // The new file gets the name of path with an N added, so both lie in the same folder and the
  // rename replaces the old file in one step.
  const std::string next = path + "N";
  int result = WriteEditPieces(state, pieces, format, WorkingEntry(state, next));
  if (result == 0 && !RenameInFolder(state, next, path)) result = notWritten;
  if (result != 0) RemoveInFolder(state, next);
  return result;
}

// The frames of the current sound that the selection's ends lo..hi give; they count from
// the view's first frame (its columns at one frame a column).
FrameRange ColumnsAsFrames(const ViewState& view, std::int64_t lo, std::int64_t hi, std::int64_t frames) {
  // The end is clamped from first upwards, so the count is never negative. With viewStart 1000,
  // ends 10 and 50 and a sound of 1030 frames, the range starts at 1010 and is cut to 20 frames.
  const std::int64_t first = std::clamp<std::int64_t>(view.viewStart + lo, 0, frames);
  const std::int64_t last = std::clamp<std::int64_t>(view.viewStart + hi, first, frames);
  return {first, last - first, 0};
}

// Blanks both status lines, where the progress of the writing was shown, before the result is
// reported.
void Finish(ProgramState& state, int result) {
  state.host->SetStatusLine(1, "");
  state.host->SetStatusLine(2, "");
  ReportError(state, result);
}

}  // namespace

bool SelectedFrames(const ProgramState& state, FrameRange& range) {
  const ViewState& view = state.view;
  const std::int64_t frames = state.document.sampleCount;
  if (view.selectionMode != 0) {
    // The selection may have been drawn from right to left, so the anchor can be the larger of the
    // two.
    range = ColumnsAsFrames(view, std::min(view.selectionAnchor, view.selectionEnd),
                            std::max(view.selectionAnchor, view.selectionEnd), frames);
    // Modes 1 and 2 are the channel numbers themselves; the other modes stand for the whole frame,
    // channel 0.
    range.channel = view.selectionMode == 1 || view.selectionMode == 2 ? view.selectionMode : 0;
    return true;
  }
  if (view.previewState != 0) {
    const std::int64_t first = std::clamp<std::int64_t>(view.previewStart, 0, frames);
    // Only state 2 has an end of its own; in the other states the range is a single point with no
    // frames.
    const std::int64_t last = view.previewState == 2 ? std::clamp<std::int64_t>(view.previewEnd, first, frames) : first;
    range = {first, last - first, 0};
    return true;
  }
  range = {std::clamp<std::int64_t>(view.viewStart, 0, frames), 0, 0};
  return false;
}

void SelectFrames(ProgramState& state, const FrameRange& range) {
  ViewState& view = state.view;
  const std::int64_t frames = state.document.sampleCount;
  const std::int64_t first = std::clamp<std::int64_t>(range.first, 0, frames);
  const std::int64_t end = std::clamp<std::int64_t>(range.first + range.count, first, frames);
  // The number of frames the whole view covers at the present scale.
  const std::int64_t shown = std::int64_t(std::llround(kViewFrames * view.framesPerColumn));
  view.dragging = false;
  view.previewState = 0;
  view.selectionMode = 0;
  // The view moves only when the range would fit but is not wholly in sight, so a range already
  // visible does not make the picture jump.
  if (end - first <= shown && !(first >= view.viewStart && end <= view.viewStart + shown))
    SetViewMapping(state, first, view.framesPerColumn);
  // The column is checked again because the view may not start exactly at first after the move. A
  // range that does not fit goes to the strip, which has no channel, so range.channel is dropped
  // there.
  if (end - first > shown || FrameColumn(view, end) > kViewFrames) {
    view.previewState = end > first ? 2 : 1;
    view.previewStart = std::int32_t(first);
    view.previewEnd = std::int32_t(end);
  } else {
    const int channels = state.document.channels;
    // 10 selects a mono sound, 1 or 2 one channel of a stereo sound, and 20 both channels.
    view.selectionMode = channels == 1 ? 10 : range.channel == 1 || range.channel == 2 ? range.channel : 20;
    // Stored as frames from the view's start, which is how ColumnsAsFrames reads them back: a
    // range from 1010 to 1030 in a view starting at 1000 becomes 10 and 30.
    view.selectionAnchor = std::int32_t(first - view.viewStart);
    view.selectionEnd = std::int32_t(end - view.viewStart);
  }
  state.host->Repaint();
  state.host->EnableCommands();
}

std::string EditFilePath(const ProgramState& state) { return BesideWorkFile(state, ".EDT"); }
std::string SoundClipboardPath(const ProgramState& state) { return BesideWorkFile(state, ".CLP"); }
std::string PasteScratchPath(const ProgramState& state) { return BesideWorkFile(state, ".PEG"); }

void RemoveEditFiles(const ProgramState& state) { RemoveWorkFileCompanions(state); }

void KeepSoundBeforeEdit(ProgramState& state) { KeepSoundForUndo(state); }

namespace {

// The edited sound, renamed over the working file, becomes the one this instance holds
// locked, as the working file always is.
void LockRenamedWorkFile(ProgramState& state) {
  WorkFile& work = state.workFile;
  const FolderEntry entry = WorkingEntry(state, work.path);
  // A flock belongs to the opened file and not to its name, so after the rename the old descriptor
  // still locks the replaced file. The new file is opened and locked before the old descriptor is
  // closed; if the opening fails, lockFd becomes negative and no lock is held.
  const int fd = ::openat(entry.folderFd, entry.name.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
  if (work.lockFd >= 0) ::close(work.lockFd);
  work.lockFd = fd;
}

}  // namespace

bool SoundClipboardHolds(const ProgramState& state) {
  struct stat info {};
  const std::string path = SoundClipboardPath(state);
  if (path.empty()) return false;
  const FolderEntry entry = WorkingEntry(state, path);
  // A link, a folder or an empty file does not count as a clipboard.
  return ::fstatat(entry.folderFd, entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
         info.st_size > 0;
}

int CopyToSoundClipboard(ProgramState& state, const FrameRange& range) {
  if (!state.document.isOpen) return 0;
  const FrameSource source = FrameSource::Of(state.document);
  std::vector<EditPiece> pieces;
  // The channel is given as 0, so whole frames are copied even when one channel is selected.
  int result = PlanEdit(state, source, {EditOperation::Copy, {range.first, range.count, 0}}, pieces);
  if (result == 0) {
    result = WritePlanBeside(state, pieces, EditFormatOf(source), SoundClipboardPath(state), kMessageClipboardNotWritten);
    // These two messages speak of the program's output file; here the file that failed is the
    // clipboard.
    if (result == kSynthesisMessages.fileNotOpened || result == kSynthesisMessages.dataNotWritten)
      result = kMessageClipboardNotWritten;
  }
  Finish(state, result);
  return result;
}

int WriteEdit(ProgramState& state, const FrameSource& source, const EditRequest& request, const std::string& path,
              std::int64_t* frames) {
  std::vector<EditPiece> pieces;
  int result = PlanEdit(state, source, request, pieces);
  // After a refused plan the list is empty, so frames receives 0.
  if (frames != nullptr) *frames = PlannedFrames(pieces);
  if (result == 0) result = WriteEditPieces(state, pieces, EditFormatOf(source), path);
  return result;
}

int EditCurrentSound(ProgramState& state, EditRequest request) {
  SoundDocument& doc = state.document;
  if (!doc.isOpen || IsAudioBusy(state)) return 0;
  state.host->SetWaitCursor(true);
  int result = 0;
  if (request.operation == EditOperation::Cut) result = CopyToSoundClipboard(state, request.range);
  // Declared out here because request.pasted points into it until the pieces are written and the
  // new selection is worked out.
  OtherSound clipboard;
  if (result == 0 && request.operation == EditOperation::Paste) {
    result = SoundClipboardHolds(state) ? clipboard.Open(state, SoundClipboardPath(state), PasteScratchPath(state))
                                        : kMessageClipboardEmpty;
    // Whatever stopped the clipboard from opening, the user is told that it could not be read;
    // only the empty clipboard keeps its own message.
    if (result != 0 && result != kMessageClipboardEmpty) result = kMessageClipboardNotRead;
    request.pasted = &clipboard.Frames();
  }
  const std::string edited = EditFilePath(state);
  if (result == 0) {
    // The pieces point at source, so both live in this block, and both are gone before the
    // document is opened again.
    const FrameSource source = FrameSource::Of(doc);
    std::vector<EditPiece> pieces;
    result = PlanEdit(state, source, request, pieces);
    if (result == 0) result = WriteEditPieces(state, pieces, EditFormatOf(source), WorkingEntry(state, edited));
  }
  if (result != 0) {
    RemoveInFolder(state, edited);
    state.host->SetWaitCursor(false);
    // CopyToSoundClipboard has already reported this failure of a Cut, so it is not reported a
    // second time.
    if (request.operation != EditOperation::Cut || result != kMessageClipboardNotWritten) Finish(state, result);
    return result;
  }

  // What the user sees after the edit: the same name and view, the changed range selected.
  FrameRange selected = request.range;
  // Removed frames leave a point where they were, a trimmed sound starts at frame 0, and a paste
  // selects as many frames as were inserted, whatever the length of the range they replaced.
  switch (request.operation) {
    case EditOperation::Cut:
    case EditOperation::Delete: selected.count = 0; break;
    case EditOperation::Trim: selected.first = 0; break;
    case EditOperation::Paste: selected.count = request.pasted->Format().frames; break;
    default: break;
  }
  // These operations work on both channels, so a selection of one channel widens to both.
  if (request.operation == EditOperation::Normalize || request.operation == EditOperation::Cut ||
      request.operation == EditOperation::Delete || request.operation == EditOperation::Trim ||
      request.operation == EditOperation::Paste)
    selected.channel = 0;
  // Taken before the sound is opened again, because the opening works from the working file's path
  // and sets up a new view.
  const std::string name = doc.documentName;
  const std::int32_t viewStart = state.view.viewStart;
  const double framesPerColumn = state.view.framesPerColumn;

  // Must come before the rename, which takes the old sound's file away from the working file's
  // name.
  KeepSoundBeforeEdit(state);
  if (!RenameInFolder(state, edited, state.workFile.path)) {
    RemoveInFolder(state, edited);
    state.host->SetWaitCursor(false);
    Finish(state, kSynthesisMessages.fileNotOpened);
    return kSynthesisMessages.fileNotOpened;
  }
  LockRenamedWorkFile(state);
  OpenSoundFile(state, state.workFile.path);
  state.host->SetWaitCursor(false);
  if (!doc.isOpen) return kMessageReadFailed;
  doc.modified = true;
  doc.documentName = name;
  NameWorkingSound(state);
  // A sound whose name is just the working file's path gets a caption without a name.
  state.host->SetCaption(WindowCaption(state, name == state.workFile.path ? "" : name));
  // After a Trim the old position has no meaning, so the view stays as the opening left it.
  // Otherwise it returns to its place, held within the new length: a view at 5000 in a sound cut
  // to 3000 frames goes to 3000.
  if (request.operation != EditOperation::Trim) SetViewMapping(state, std::min(viewStart, doc.sampleCount), framesPerColumn);
  SelectFrames(state, selected);
  return 0;
}

// The whole text must be one number. " -3,5 " is trimmed, becomes "-3.5" and gives -3.5, while
// "1,2,3" is refused because strtod stops before the second separator. A number too large for a
// double comes back infinite and is refused too. The value may have been changed even when the
// result is false.
bool ParseLevel(const std::string& text, double& value) {
  std::string t = text;
  for (char& c : t)
    if (c == ',' || c == '\'') c = '.';
  const auto begin = t.find_first_not_of(" \t");
  const auto end = t.find_last_not_of(" \t");
  if (begin == std::string::npos) return false;
  t = t.substr(begin, end - begin + 1);
  char* stop = nullptr;
  value = std::strtod(t.c_str(), &stop);
  return stop == t.c_str() + t.size() && std::isfinite(value) &&
         t.find_first_of("xXnNiI") == std::string::npos;  // no hexadecimal, nan or inf
}

// Written as a test for the allowed range, so a value that is not a number fails it and is
// refused.
int CheckGain(double db) { return db >= -100 && db <= 100 ? 0 : kMessageGainOutOfRange; }
int CheckPeak(double dbfs) { return dbfs >= -100 && dbfs <= 0 ? 0 : kMessagePeakOutOfRange; }

}  // namespace tarvelo
