#include "files/file_commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <new>
#include <vector>

#include "program/program_state.h"
#include "document/document.h"
#include "document/open_sound_file.h"
#include "view/layout.h"
#include "program/message_numbers.h"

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
  void Reset(int fd) {
    Close();
    fd_ = fd;
  }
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

// The file the rename must replace: a symbolic link is followed, so the link stays.
std::string ResolvedDestination(const std::string& destination) {
  std::error_code ec;
  if (std::filesystem::is_symlink(destination, ec)) {
    auto target = std::filesystem::canonical(destination, ec);
    if (!ec) return target.string();
  }
  return destination;
}

int CopyInto(ProgramState& state, const std::string& destination) {
  // A buffer of its own for the copy.
  std::vector<std::uint8_t> buffer;
  try {
    buffer.assign(kTransferBufferBytes, 0);
  } catch (const std::bad_alloc&) {
    return kCopyNoBuffer;
  }
  const std::string& source = state.workFile.path;
  {
    FileDescriptor probe(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!probe.valid()) return kCopyNoWorkFile;
  }
  FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in.valid()) return kCopyNoWorkFile;

  const std::string target = ResolvedDestination(destination);
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  // A read-only file is refused as the truncating copy would refuse it, although the
  // rename alone could replace it; without write bits it counts as read-only even for root.
  if (exists && (!S_ISREG(existing.st_mode) || (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                 ::access(target.c_str(), W_OK) != 0))
    return kCopyNoDestination;

  std::string temporary = target + ".XXXXXX";
  FileDescriptor out(::mkstemp(temporary.data()));
  // A folder that takes no new file: a writable file already there is written where it lies.
  const bool inPlace = !out.valid() && exists;
  if (inPlace) {
    struct stat source {};
    if (::fstat(in.get(), &source) == 0 && source.st_dev == existing.st_dev && source.st_ino == existing.st_ino) {
      state.document.modified = false;  // the working file itself: already in place
      return kCopyDone;
    }
    // The old contents go with the first byte: not at all when the sound cannot fit.
    struct statvfs room {};
    if (::statvfs(target.c_str(), &room) == 0 &&
        std::uint64_t(room.f_bavail) * room.f_frsize + std::uint64_t(existing.st_size) < std::uint64_t(source.st_size))
      return kCopyNoDestination;
    out.Reset(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW));
    if (!out.valid()) return kCopyNoDestination;
  } else if (!out.valid()) {
    return kCopyNoDestination;
  }
  if (!inPlace) {
    mode_t mode = 0;
    if (exists) {
      mode = existing.st_mode & 07777;
    } else {
      const mode_t mask = ::umask(0);
      ::umask(mask);
      mode = 0666 & ~mask;
    }
    ::fchmod(out.get(), mode);
  }

  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    if (!WriteAll(out.get(), buffer.data(), std::size_t(n))) {
      ok = false;
      break;
    }
  }
  if (ok) ok = ::fsync(out.get()) == 0;
  if (inPlace && !ok) static_cast<void>(::ftruncate(out.get(), 0));  // no cut-short sound that looks whole
  if (!out.Close()) ok = false;
  if (inPlace) {
    if (!ok) return kCopyFailedMidway;
  } else {
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
      ::unlink(temporary.c_str());
      return kCopyNoDestination;
    }
    if (!ok) {
      ::unlink(temporary.c_str());
      return kCopyFailedMidway;
    }
  }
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
  state.document.documentName = *name;
  if (!OpenSoundFile(state, *name)) {
    // Not decoded: the sound shown before stays, with its name and its modified flag.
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
  OpenSoundFile(state, name);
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
  const std::optional<std::string> chosen = dialogs.ChooseSaveName();
  if (!chosen) return false;
  state.document.documentName = WithWavExtension(*chosen);
  return SaveSoundAs(state);
}

bool SaveSoundAs(ProgramState& state) {
  SoundDocument& doc = state.document;
  if (CopyWorkFile(state, doc.documentName) == kCopyDone) {
    state.host->SetCaption(WindowCaption(state, doc.documentName));
    return true;
  }
  doc.documentName = state.workFile.path;
  return false;
}

int CopyWorkFile(ProgramState& state, const std::string& destination) {
  state.host->SetWaitCursor(true);
  state.host->SetStatusLine(1, MessageText(state, kMessageSaving));
  state.host->SetStatusLine(2, "");
  const int result = CopyInto(state, destination);
  state.host->SetWaitCursor(false);
  if (result != kCopyDone) ReportError(state, kMessageCannotSave);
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
