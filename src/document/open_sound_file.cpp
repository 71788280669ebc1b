#include "document/open_sound_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "program/program_state.h"
#include "document/audio_decoder.h"
#include "document/document.h"
#include "document/undo_history.h"
#include "document/wave_reader.h"
#include "platform/own_files.h"

namespace tarvelo {

namespace {

// The steps after the reader: its error, or the sound shown under its name.
void ShowReadResult(ProgramState& state, int result) {
  state.host->SetStatusLine(1, "");
  state.host->SetStatusLine(2, "");
  if (result != 0) {
    // The commands and the caption follow what is open now, not what was shown before (a file
    // that was open, or one a producer's reset left in the caption): usually nothing, as after
    // "&Nuevo"; a file with an empty data chunk (2017) stays open under its name.
    state.host->EnableCommands();
    const bool named = state.document.isOpen && state.document.documentName != state.workFile.path;
    state.host->SetCaption(WindowCaption(state, named ? state.document.documentName : ""));
    ReportError(state, result);
    return;
  }
  state.host->Repaint();
  // A file shown through its converted or decoded copy says so, and what was converted.
  if (!state.document.convertedFrom.empty()) {
    const bool decoded = !state.document.decodedSource.empty();
    state.host->SetStatusLine(1, MessageText(state, decoded ? kMessageDecoded : kMessageConverted));
    state.host->SetStatusLine(2, state.document.convertedFrom);
  }
  if (state.document.documentName != state.workFile.path)
    state.host->SetCaption(WindowCaption(state, state.document.documentName));
  if (ShowsWorkFile(state)) NameWorkingSound(state);
}


// A file for the decoder: decoded into a file of its own while the current sound stays as it
// is, so that a file that cannot be decoded, or an Escape, leaves the window as it was; only
// the complete copy replaces the working file and becomes the sound.
bool OpenThroughDecoder(ProgramState& state, const std::string& path, int readerMessage) {
  const std::string& workFile = state.workFile.path;
  RiffFile input;
  int result = workFile.empty() ? kMessageConversionNotWritten : 0;
  if (result == 0 && !input.OpenRead(path)) result = kMessageCannotRead;
  const std::string decoding = BesideWorkFile(state, ".DEC");  // until it is complete
  const FolderEntry decodingEntry = WorkingEntry(state, decoding);
  // A left-over of an earlier run is replaced; a file of another user's is never written into.
  // The copy is locked from its creation: renamed over the working file, it takes the lock
  // with it, so no other instance ever sees the shown sound as left behind.
  int decodingLock = -1;
  if (result == 0) {
    if (::unlinkat(decodingEntry.folderFd, decodingEntry.name.c_str(), 0) != 0 && errno != ENOENT)
      result = kMessageConversionNotWritten;
    else if ((decodingLock = CreateOwnFile(decodingEntry)) < 0 || ::flock(decodingLock, LOCK_EX | LOCK_NB) != 0)
      result = kMessageConversionNotWritten;
  }
  auto dropDecoding = [&] {
    ::unlinkat(decodingEntry.folderFd, decodingEntry.name.c_str(), 0);
    if (decodingLock >= 0) ::close(decodingLock);
    decodingLock = -1;
  };
  DecodedSource source;
  if (result == 0) {
    state.host->SetWaitCursor(true);
    state.host->SetStatusLine(1, MessageText(state, kMessageOpening));
    state.host->SetStatusLine(2, "");
    result = DecoderReport(DecodeToWaveFile(state, input, path, decoding, source), readerMessage, path);
    input.Close();
    state.host->SetWaitCursor(false);
  }
  if (result != 0) dropDecoding();
  if (IsDecoderRefusal(result)) {
    state.host->SetStatusLine(1, "");
    state.host->SetStatusLine(2, "");
    ReportError(state, result);
    return false;
  }
  // A WAV file refused by the reader's own message goes as every refused WAV does: the
  // document is emptied.
  ResetDocument(state);
  state.host->Repaint();
  if (result != 0) {
    ShowReadResult(state, result);
    return true;
  }
  state.host->Repaint();
  const FolderEntry workEntry = WorkingEntry(state, workFile);
  if (::renameat(decodingEntry.folderFd, decodingEntry.name.c_str(), workEntry.folderFd, workEntry.name.c_str()) != 0) {
    dropDecoding();
    ShowReadResult(state, kMessageConversionNotWritten);
    return true;
  }
  // The old working file's inode is gone with its name; the copy's lock now holds the name.
  if (state.workFile.lockFd >= 0) ::close(state.workFile.lockFd);
  state.workFile.lockFd = decodingLock;
  state.host->SetStatusLine(1, MessageText(state, kMessageOpening));
  state.host->SetWaitCursor(true);
  result = ShowDecodedCopy(state, path, source);
  state.host->SetWaitCursor(false);
  ShowReadResult(state, result);
  return true;
}

}  // namespace

std::string WindowCaption(const ProgramState& state, const std::string& path) {
  std::string caption = MessageText(state, kMessageCaption) + " - " + AboutCaption();
  return path.empty() ? caption : path + " - " + caption;
}

bool OpenSoundFile(ProgramState& state, const std::string& name) {
  const std::string path = name;  // callers may pass documentName, which the reset clears
  // The working file is always the program's own WAV: the reader says what is wrong with it.
  if (path != state.workFile.path) {
    if (const int refusal = ReaderRefusalForDecoder(path); refusal != 0)
      return OpenThroughDecoder(state, path, refusal);
  }
  ResetDocument(state);
  state.host->Repaint();
  state.host->SetStatusLine(1, MessageText(state, kMessageOpening));
  state.host->SetStatusLine(2, "");
  ShowReadResult(state, ReadWaveFile(state, path));
  return true;
}

}  // namespace tarvelo
