#include "files/file_commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <new>
#include <vector>

#include "program/program_state.h"
#include "document/document.h"
#include "document/open_sound_file.h"
#include "document/undo_history.h"
#include "view/layout.h"
#include "program/message_numbers.h"
#include "platform/file_reading.h"
#include "platform/replacing_file.h"

namespace tarvelo {

namespace {

constexpr std::size_t kMaxNameLength = 255;

// Closes a descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // False when the close itself failed, which for a written file means lost data.
  bool Close() {
    if (fd_ < 0) return true;
    const int r = ::close(fd_);
    fd_ = -1;
    return r == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= std::size_t(n);
  }
  return true;
}

}  // namespace

int CopyResultOf(ReplaceRefusal refusal) {
  switch (refusal) {
    case ReplaceRefusal::None:
      return kCopyDone;
    case ReplaceRefusal::Link:
      return kCopyLink;
    case ReplaceRefusal::NotRegular:
      return kCopyNotRegular;
    case ReplaceRefusal::NoTemporary:
      return kCopyNoTemporary;
    default:
      return kCopyNoDestination;
  }
}

namespace {

int CopyInto(ProgramState& state, const std::string& destination) {
  // A buffer of its own for the copy.
  std::vector<std::uint8_t> buffer, head;
  try {
    buffer.assign(kTransferBufferBytes, 0);
    head.assign(kTransferBufferBytes, 0);
  } catch (const std::bad_alloc&) {
    return kCopyNoBuffer;
  }
  const FolderEntry work = WorkingEntry(state, state.workFile.path);  // through the folder opened at start-up
  {
    FileDescriptor probe(::openat(work.folderFd, work.name.c_str(), O_RDONLY | O_CLOEXEC));
    if (!probe.valid()) return kCopyNoWorkFile;
  }
  FileDescriptor in(::openat(work.folderFd, work.name.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in.valid()) return kCopyNoWorkFile;

  struct stat named {}, own {};
  if (::stat(destination.c_str(), &named) == 0 && ::fstat(in.get(), &own) == 0 && own.st_dev == named.st_dev &&
      own.st_ino == named.st_ino && !std::filesystem::is_symlink(destination)) {
    state.document.modified = false;  // the working file itself: already in place
    return kCopyDone;
  }
  ReplacingFile out;
  if (const ReplaceRefusal refusal = out.Begin(destination); refusal != ReplaceRefusal::None)
    return CopyResultOf(refusal);

  // The first block, which holds every size of the header, is written last: a copy cut off
  // before the end never starts as a sound file, so it never reads as a whole one.
  std::size_t headBytes = 0;
  bool ok = true;
  for (bool first = true;; first = false) {
    std::uint8_t* into = first ? head.data() : buffer.data();
    const ssize_t n = ReadSome(in.get(), into, kTransferBufferBytes);
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    if (first) {
      headBytes = std::size_t(n);
      ok = ::lseek(out.fd(), off_t(n), SEEK_SET) == off_t(n);
    } else {
      ok = WriteAll(out.fd(), buffer.data(), std::size_t(n));
    }
    if (!ok) break;
  }
  ok = ok && ::pwrite(out.fd(), head.data(), headBytes, 0) == ssize_t(headBytes);
  if (!ok) return kCopyFailedMidway;  // the temporary goes with `out`
  if (!out.Commit()) return kCopyNoDestination;
  state.document.modified = false;
  return kCopyDone;
}

}  // namespace

bool SaveIfModified(ProgramState& state, FileDialogs& dialogs) {
  if (!state.document.modified) return true;
  switch (AskYesNoCancel(state, kMessageSaveQuestion)) {
    case BoxAnswer::Yes:
      // A cancelled or failed save keeps the sound: the caller must not discard it. With
      // nothing loaded (notice 2502) there is nothing to keep.
      return SaveAsCommand(state, dialogs) || !state.document.isOpen;
    case BoxAnswer::No:
      return true;
    default:
      return false;
  }
}

bool NewSound(ProgramState& state, FileDialogs& dialogs) {
  if (!SaveIfModified(state, dialogs)) return false;
  KeepSoundForUndo(state);
  ResetDocument(state);
  state.host->Repaint();
  state.host->SetCaption(WindowCaption(state, ""));
  return true;
}

void OpenCommand(ProgramState& state, FileDialogs& dialogs) {
  if (IsAudioBusy(state)) return;
  if (!SaveIfModified(state, dialogs)) return;
  const std::optional<std::string> name = dialogs.ChooseSoundToOpen();
  if (!name) return;
  const std::string shownName = state.document.documentName;
  KeepSoundForUndo(state);
  state.document.documentName = *name;
  if (!OpenSoundFile(state, *name)) {
    // Not decoded: the sound shown before stays, with its name and its modified flag.
    WithdrawSoundFromUndo(state);
    state.document.documentName = shownName;
    return;
  }
  // A file read where it lies is unchanged; one shown through its converted copy in the
  // working file is not saved anywhere yet.
  state.document.modified = !state.document.convertedFrom.empty();
}

void OpenDroppedFile(ProgramState& state, FileDialogs& dialogs, const std::string& path) {
  const std::string name = path.substr(0, kMaxNameLength);
  if (IsAudioBusy(state)) return;
  if (!SaveIfModified(state, dialogs)) return;
  KeepSoundForUndo(state);
  if (!OpenSoundFile(state, name)) WithdrawSoundFromUndo(state);  // not decoded: the sound stays
}

std::string WithWavExtension(const std::string& name) {
  const std::size_t from = name.size() > 4 ? name.size() - 4 : 0;
  if (name.find('.', from) == std::string::npos) return name + ".wav";
  return name;
}

bool SaveAsCommand(ProgramState& state, FileDialogs& dialogs) {
  if (IsAudioBusy(state) || !state.document.modified) return false;
  if (!state.document.isOpen) {
    ShowNotice(state, kMessageNothingToSave);
    return false;
  }
  const std::optional<std::string> name = ChooseSaveDestination(state, dialogs);
  if (!name) return false;
  state.document.documentName = *name;
  return SaveSoundAs(state);
}

std::optional<std::string> ChooseSaveDestination(ProgramState& state, FileDialogs& dialogs) {
  for (;;) {
    const std::optional<std::string> chosen = dialogs.ChooseSaveName();
    if (!chosen) return std::nullopt;
    const std::string name = WithWavExtension(*chosen);
    // The dialog asked about the name it returned; a name the ".wav" rule changed is asked
    // about here, before anything is written.
    if (AgreedDestination(state, name, name == *chosen)) return name;
  }
}

bool AgreedDestination(ProgramState& state, const std::string& name, bool askedAlready) {
  if (CheckReplaceable(name) == ReplaceRefusal::Link) {
    ShowInfoBox(state, FillMessage(MessageText(state, kMessageLinkRefused), {name}));
    return false;
  }
  struct stat info {};
  return askedAlready || ::stat(name.c_str(), &info) != 0 ||
         state.host->ShowBox(BoxKind::YesNo, state.host->ApplicationTitle(),
                             FillMessage(MessageText(state, kMessageReplaceQuestion), {name})) == BoxAnswer::Yes;
}

bool SaveSoundAs(ProgramState& state) {
  SoundDocument& doc = state.document;
  if (CopyWorkFile(state, doc.documentName) == kCopyDone) {
    state.host->SetCaption(WindowCaption(state, doc.documentName));
    NameWorkingSound(state);
    return true;
  }
  doc.documentName = state.workFile.path;
  return false;
}

int SaveDestinationResult(const std::string& destination) {
  ReplacingFile probe;  // a temporary made and removed again: the folder takes new files
  return CopyResultOf(probe.Begin(destination));
}

int CopyResultMessage(int result) {
  switch (result) {
    case kCopyDone:
      return 0;
    case kCopyLink:
      return kMessageLinkRefused;
    case kCopyNotRegular:
      return kMessageOutputNotRegular;
    case kCopyNoTemporary:
      return kMessageNoTemporaryFile;
    default:
      return kMessageCannotSave;
  }
}

std::string CopyResultText(const ProgramState& state, int result, const std::string& destination) {
  return FillMessage(MessageText(state, CopyResultMessage(result)), {destination});
}

int CopyWorkFile(ProgramState& state, const std::string& destination) {
  state.host->SetWaitCursor(true);
  state.host->SetStatusLine(1, MessageText(state, kMessageSaving));
  state.host->SetStatusLine(2, "");
  const int result = CopyInto(state, destination);
  state.host->SetWaitCursor(false);
  if (result != kCopyDone) ShowInfoBox(state, CopyResultText(state, result, destination));
  return result;
}

ClientRect CopyRegion(const ViewState& view, int clientWidth, int clientHeight, int scrollBarHeight) {
  ClientRect r{0, 0, clientWidth, clientHeight};
  if (view.showToolBar) r.top += kToolBarHeight;
  if (view.showStatusBar) r.bottom -= kStatusBarHeight;
  if (view.reserveScrollBar) r.bottom -= scrollBarHeight;
  return r;
}

}  // namespace tarvelo
