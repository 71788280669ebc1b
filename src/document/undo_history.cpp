/*
 * Keeps earlier and undone sounds as whole files, not as lists of edits. A sound in the working
 * file is renamed aside together with its open descriptor, and an empty working file takes the old
 * name; a sound in a file of the user is only noted by path, inode, size and time. Undo and Redo
 * run the same step with the two lists swapped: capture what is shown, take the last entry of one
 * list, restore it, then append the captured sound to the other. A sound must be kept before it is
 * replaced, since capturing reads the current document and view.
 */
#include "document/undo_history.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <utility>

#include "document/document.h"
#include "document/number_text.h"
#include "document/open_sound_file.h"
#include "document/wave_reader.h"
#include "program/message_table.h"
#include "program/program_state.h"

namespace tarvelo {

namespace {

// The selections a kept sound brings back with it.
constexpr std::pair<std::int32_t KeptSound::*, std::int32_t ViewState::*> kKeptSelection[] = {
    {&KeptSound::selectionMode, &ViewState::selectionMode},   {&KeptSound::selectionAnchor, &ViewState::selectionAnchor},
    {&KeptSound::selectionEnd, &ViewState::selectionEnd},     {&KeptSound::previewState, &ViewState::previewState},
    {&KeptSound::previewStart, &ViewState::previewStart},     {&KeptSound::previewEnd, &ViewState::previewEnd},
};

// Descriptors opened separately on one file differ in number, so device and inode are compared. A
// negative descriptor matches nothing.
bool SameInode(int a, int b) {
  struct stat x {}, y {};
  return a >= 0 && b >= 0 && ::fstat(a, &x) == 0 && ::fstat(b, &y) == 0 && x.st_dev == y.st_dev &&
         x.st_ino == y.st_ino;
}

// With flags 0 an existing target is replaced; RENAME_NOREPLACE makes that case fail with EEXIST
// instead.
bool Rename(const ProgramState& state, const std::string& from, const std::string& to, unsigned flags = 0) {
  const FolderEntry a = WorkingEntry(state, from), b = WorkingEntry(state, to);
  return ::renameat2(a.folderFd, a.name.c_str(), b.folderFd, b.name.c_str(), flags) == 0;
}

void Remove(const ProgramState& state, const std::string& path) {
  const FolderEntry entry = WorkingEntry(state, path);
  ::unlinkat(entry.folderFd, entry.name.c_str(), 0);
}

// Only a working copy owns a file and a descriptor, so a file of the user is never deleted here.
// The descriptor is closed even when the file stays, and -1 keeps a second call from closing it
// again.
void Release(const ProgramState& state, KeptSound& kept, bool removeFile) {
  if (kept.source != KeptSound::Source::WorkingCopy) return;
  if (removeFile) Remove(state, kept.path);
  if (kept.fd >= 0) ::close(kept.fd);
  kept.fd = -1;
}

// ~ZARP003.TMP keeps its sounds as ~ZARP003-1.TMP, ~ZARP003-2.TMP ...: names the start-up
// finds among the working files, and that no instance takes as its working file.
std::string KeptPath(ProgramState& state) {
  // Cuts the four characters of ".TMP". The number rises with each call, so a retry in Capture
  // gets a new name.
  std::string stem = state.workFile.path;
  if (stem.size() > 4) stem.resize(stem.size() - 4);
  return stem + "-" + NumberText(state.undo.nextKeptNumber++) + ".TMP";
}

// A working file made anew under its name, empty and locked, once its sound moved away.
void RenewWorkFile(ProgramState& state) {
  WorkFile& work = state.workFile;
  const int fd = CreateOwnFile(WorkingEntry(state, work.path));
  if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
  // The old descriptor is overwritten, not closed, because Capture has already passed it to the
  // kept sound.
  work.lockFd = fd;
}

// The sound shown now as a kept sound; a sound of the working file moves out of its way.
bool Capture(ProgramState& state, KeptSound& kept) {
  const SoundDocument& doc = state.document;
  const ViewState& view = state.view;
  kept.documentName = doc.documentName;
  kept.caption = state.host->Caption();
  kept.convertedFrom = doc.convertedFrom;
  kept.decodedSource = doc.decodedSource;
  kept.modified = doc.modified;
  kept.viewStart = view.viewStart;
  kept.framesPerColumn = view.framesPerColumn;
  for (const auto& [keptField, viewField] : kKeptSelection) kept.*keptField = view.*viewField;
  if (!doc.isOpen) {
    kept.source = KeptSound::Source::Nothing;
    return true;
  }
  if (ShowsWorkFile(state)) {
    kept.source = KeptSound::Source::WorkingCopy;
    // Never over a name taken: a sound a dead instance kept under it may wait there.
    for (int attempt = 0;; ++attempt) {
      kept.path = KeptPath(state);
      if (Rename(state, state.workFile.path, kept.path, RENAME_NOREPLACE)) break;
      // Only a taken name is worth another try, up to 1000 names in all; other errors end the
      // capture at once.
      if (errno != EEXIST || attempt == 999) return false;
    }
    kept.fd = state.workFile.lockFd;
    RenewWorkFile(state);
    return true;
  }
  struct stat info {};
  // Asked of the open descriptor, not the path, so the values describe the file really shown even
  // if its name now leads to another.
  if (::fstat(doc.file.Descriptor(), &info) != 0) return false;
  kept.source = KeptSound::Source::UserFile;
  kept.path = doc.documentName;
  kept.device = info.st_dev;
  kept.inode = info.st_ino;
  kept.size = info.st_size;
  // Seconds and nanoseconds in one number: 2 s and 5 ns give 2000000005.
  kept.changedNs = std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return true;
}

bool ChangedSince(const KeptSound& kept) {
  struct stat info {};
  if (::stat(kept.path.c_str(), &info) != 0) return false;  // the reader says what is wrong
  const std::int64_t changed = std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return info.st_dev != kept.device || info.st_ino != kept.inode || info.st_size != kept.size ||
         changed != kept.changedNs;
}

// Puts a kept sound back in place of the current one, which must have been captured first: the
// rename below replaces whatever holds the working file's name. Name, modified mark, zoom and
// selection are set after the opening, and only if it succeeded.
void Restore(ProgramState& state, KeptSound& kept) {
  WorkFile& work = state.workFile;
  ResetDocument(state);
  bool changed = false;
  switch (kept.source) {
    case KeptSound::Source::Nothing:
      state.host->Repaint();
      break;
    case KeptSound::Source::WorkingCopy:
      if (Rename(state, kept.path, work.path)) {
        if (work.lockFd >= 0) ::close(work.lockFd);
        work.lockFd = kept.fd;
        // The working file owns the descriptor now, and ShowsWorkFile needs it there to recognise
        // the reopened sound.
        kept.fd = -1;
        OpenSoundFile(state, work.path);
      } else {
        Release(state, kept, false);  // left for the next start to offer
      }
      break;
    case KeptSound::Source::UserFile:
      // Compared before opening but reported last, once the window is up to date; the changed file
      // is opened all the same.
      changed = ChangedSince(kept);
      OpenSoundFile(state, kept.path);
      break;
  }
  SoundDocument& doc = state.document;
  ViewState& view = state.view;
  if (doc.isOpen) {
    doc.documentName = kept.documentName;
    doc.modified = kept.modified;
    doc.convertedFrom = kept.convertedFrom;
    doc.decodedSource = kept.decodedSource;
    // The zoom comes back with the first frame; a file changed meanwhile may be too short for it.
    if (std::isfinite(kept.framesPerColumn) && kept.framesPerColumn > 0)
      view.framesPerColumn = std::min(kept.framesPerColumn, std::max(1.0, double(doc.sampleCount) / 16));
    // A start at 0 or past the end of the sound is passed over, leaving the view the opening made.
    if (kept.viewStart > 0 && kept.viewStart < doc.sampleCount) {
      view.viewStart = kept.viewStart;
      LoadView(state, view.viewStart, kViewFrames);
    }
    for (const auto& [keptField, viewField] : kKeptSelection) view.*viewField = kept.*keptField;
    if (!doc.convertedFrom.empty()) {
      state.host->SetStatusLine(1, MessageText(state, doc.decodedSource.empty() ? kMessageConverted : kMessageDecoded));
      state.host->SetStatusLine(2, doc.convertedFrom);
    }
  }
  if (doc.isOpen || kept.source == KeptSound::Source::Nothing) state.host->SetCaption(kept.caption);
  if (ShowsWorkFile(state)) NameWorkingSound(state);
  state.host->Repaint();
  state.host->EnableCommands();
  if (changed) ShowInfoBox(state, FillMessage(MessageText(state, kMessageUndoFileChanged), {kept.path}));
}

// Space open to ordinary users, as blocks times fragment size: 1000 blocks of 4096 give 4096000
// bytes. -1 means unknown, and Trim then drops nothing for lack of space.
std::int64_t FreeBytes(const ProgramState& state) {
  struct statvfs info {};
  const int fd = state.workFile.folderFd;
  const bool known = fd >= 0 ? ::fstatvfs(fd, &info) == 0 : ::statvfs(state.workFile.programDirectory.c_str(), &info) == 0;
  return known ? std::int64_t(info.f_bavail) * std::int64_t(info.f_frsize) : -1;
}

// Oldest first, beyond the count or while the disk runs short.
void Trim(ProgramState& state) {
  auto& undo = state.undo.undo;
  while (undo.size() > kUndoSteps) {
    Release(state, undo.front(), true);
    undo.erase(undo.begin());
  }
  // Free space is asked again after each removal, so no more goes than needed. Entries for files
  // of the user are skipped, since dropping them frees nothing; after an erase i already points at
  // the next entry.
  for (std::size_t i = 0; i < undo.size();) {
    const std::int64_t free = FreeBytes(state);
    if (free < 0 || free >= kUndoReserveBytes) break;
    if (undo[i].source == KeptSound::Source::WorkingCopy) {
      Release(state, undo[i], true);
      undo.erase(undo.begin() + std::ptrdiff_t(i));
    } else {
      ++i;
    }
  }
}

// The capture comes before anything is taken from the list, so a failure leaves both lists as they
// were. One entry leaves and one arrives, so their total stays the same and no trimming is needed.
bool Step(ProgramState& state, std::vector<KeptSound>& from, std::vector<KeptSound>& to) {
  if (IsAudioBusy(state) || from.empty()) return false;
  KeptSound current;
  if (!Capture(state, current)) return false;
  KeptSound kept = std::move(from.back());
  from.pop_back();
  Restore(state, kept);
  to.push_back(std::move(current));
  return true;
}

}  // namespace

// Goes by inode, not by name: once Capture has moved the sound away, the document still has the
// moved file open while lockFd belongs to the new empty one, and the answer becomes false.
bool ShowsWorkFile(const ProgramState& state) {
  return state.document.isOpen && SameInode(state.document.file.Descriptor(), state.workFile.lockFd);
}

void KeepSoundForUndo(ProgramState& state) {
  if (!state.document.isOpen) return;
  KeptSound kept;
  if (!Capture(state, kept)) return;
  // A newly kept sound ends the redo branch, but only after the capture succeeded.
  for (KeptSound& dropped : state.undo.redo) Release(state, dropped, true);
  state.undo.redo.clear();
  state.undo.undo.push_back(std::move(kept));
  Trim(state);
}

// Takes back the latest KeepSoundForUndo: the file returns to the working name with its
// descriptor, and the open document is not touched. Redo entries dropped by that call do not come
// back.
void WithdrawSoundFromUndo(ProgramState& state) {
  auto& undo = state.undo.undo;
  if (undo.empty()) return;
  KeptSound& kept = undo.back();
  if (kept.source == KeptSound::Source::WorkingCopy) {
    if (!Rename(state, kept.path, state.workFile.path)) return;  // the step keeps its bytes reachable
    if (state.workFile.lockFd >= 0) ::close(state.workFile.lockFd);
    state.workFile.lockFd = kept.fd;
    kept.fd = -1;
  }
  undo.pop_back();
}

bool CanUndo(const ProgramState& state) { return !state.undo.undo.empty(); }
bool CanRedo(const ProgramState& state) { return !state.undo.redo.empty(); }

bool Undo(ProgramState& state) { return Step(state, state.undo.undo, state.undo.redo); }
bool Redo(ProgramState& state) { return Step(state, state.undo.redo, state.undo.undo); }

void EndUndoHistory(ProgramState& state, bool keepUnsaved) {
  for (auto* list : {&state.undo.undo, &state.undo.redo}) {
    // A file stays on disk only if keepUnsaved is set and its sound was modified; with keepUnsaved
    // set, an unmodified working copy is still removed. Descriptors are closed either way.
    for (KeptSound& kept : *list) Release(state, kept, !(keepUnsaved && kept.modified));
    list->clear();
  }
}

}  // namespace tarvelo
