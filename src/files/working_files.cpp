#include "files/working_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "document/document.h"
#include "document/number_text.h"
#include "document/open_sound_file.h"
#include "document/undo_history.h"
#include "program/message_table.h"
#include "program/program_state.h"

namespace tarvelo {

namespace {

std::uint32_t Le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t Le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

bool PutLe32(int fd, std::int64_t at, std::uint32_t v) {
  const std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
  return ::pwrite(fd, b, 4, off_t(at)) == 4;
}

// ~ZARPnnn.TMP and the sounds it kept for Undo, ~ZARPnnn-k.TMP.
bool IsWorkingFileName(const std::string& name) {
  return name.size() >= 12 && name.compare(0, 5, "~ZARP") == 0 && name.compare(name.size() - 4, 4, ".TMP") == 0;
}

constexpr const char* kNameAttribute = "user.tarvelo.name";

std::string FormerName(int fd) {
  char name[4096];
  const ssize_t n = ::fgetxattr(fd, kNameAttribute, name, sizeof name);
  return n > 0 ? std::string(name, std::size_t(n)) : std::string();
}

// The date as the language writes it (the catalogue's text is strftime's format).
std::string DateText(Language language, std::int64_t seconds) {
  const std::time_t t = std::time_t(seconds);
  std::tm local {};
  ::localtime_r(&t, &local);
  char text[64];
  if (std::strftime(text, sizeof text, Translate(language, TR_TEXT("Recuperación", "%d/%m/%Y %H:%M")), &local) == 0)
    return {};
  return text;
}

std::string LengthText(Language language, std::int64_t frames, std::int32_t rate) {
  const double seconds = rate > 0 ? double(frames) / rate : 0;
  if (seconds < 60) return ShownNumberText(language, std::round(seconds * 10) / 10) + " s";
  const auto whole = std::int64_t(std::llround(seconds));
  return NumberText(double(whole / 60)) + " min " + NumberText(double(whole % 60)) + " s";
}

}  // namespace

SoundExtent MeasureSound(int fd) {
  SoundExtent extent;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return extent;
  std::uint8_t head[65536];
  const ssize_t got = ::pread(fd, head, sizeof head, 0);
  if (got < 12 || Le32(head) != FourCC("RIFF") || Le32(head + 8) != FourCC("WAVE")) return extent;
  std::int64_t at = 12;
  while (at + 8 <= got) {
    const std::uint32_t id = Le32(head + at), size = Le32(head + at + 4);
    if (id == FourCC("fmt ") && at + 8 + 16 <= got) {
      extent.sampleRate = std::int32_t(Le32(head + at + 12));
      extent.blockAlign = Le16(head + at + 20);
    } else if (id == FourCC("data")) {
      if (extent.blockAlign <= 0) return extent;
      extent.dataOffset = at + 8;
      const std::int64_t there = info.st_size - extent.dataOffset;
      extent.dataBytes = there - there % extent.blockAlign;
      extent.sound = extent.dataBytes > 0;
      // Closed as it should be: the data chunk's size is all there, with its pad byte.
      extent.complete = size % std::uint32_t(extent.blockAlign) == 0 && std::int64_t(size) <= there &&
                        there - std::int64_t(size) <= std::int64_t(size & 1u) &&
                        Le32(head + 4) == std::uint32_t(info.st_size - 8);
      if (extent.complete) extent.dataBytes = size;
      return extent;
    }
    at += 8 + std::int64_t(size) + (size & 1u);
  }
  return extent;
}

bool RepairSound(int fd, const SoundExtent& extent) {
  if (!extent.sound) return false;
  if (extent.complete) return true;
  const std::int64_t pad = extent.dataBytes & 1;
  const std::int64_t end = extent.dataOffset + extent.dataBytes + pad;
  if (::ftruncate(fd, off_t(extent.dataOffset + extent.dataBytes)) != 0) return false;
  if (pad != 0) {
    const std::uint8_t zero = 0;
    if (::pwrite(fd, &zero, 1, off_t(end - 1)) != 1) return false;
  }
  return PutLe32(fd, extent.dataOffset - 4, std::uint32_t(extent.dataBytes)) && PutLe32(fd, 4, std::uint32_t(end - 8)) &&
         ::fdatasync(fd) == 0;
}

std::vector<LeftOverSound> FindLeftOverSounds(ProgramState& state) {
  std::vector<LeftOverSound> found;
  const WorkFile& work = state.workFile;
  if (work.folderFd < 0) return found;
  const int listFd = ::openat(work.folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* folder = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
  if (folder == nullptr) {
    if (listFd >= 0) ::close(listFd);
    return found;
  }
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (!IsWorkingFileName(name)) continue;
    const int fd = ::openat(work.folderFd, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    // A live instance holds its files locked; this instance's own are among them.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      continue;
    }
    const SoundExtent extent = MeasureSound(fd);
    if (!extent.sound) {  // reserved and never written, or killed before its first frame
      ::unlinkat(work.folderFd, name.c_str(), 0);
      ::close(fd);
      continue;
    }
    LeftOverSound sound;
    sound.path = work.programDirectory + name;
    sound.fd = fd;
    sound.changedTime = info.st_mtim.tv_sec;
    sound.frames = extent.dataBytes / extent.blockAlign;
    sound.sampleRate = extent.sampleRate;
    sound.formerName = FormerName(fd);
    found.push_back(std::move(sound));
  }
  ::closedir(folder);
  std::stable_sort(found.begin(), found.end(),
                   [](const LeftOverSound& a, const LeftOverSound& b) { return a.changedTime > b.changedTime; });
  return found;
}

std::string LeftOverQuestion(const ProgramState& state, const LeftOverSound& sound) {
  const std::string name = sound.formerName.empty() ? MessageText(state, kMessageLeftOverNoName) : sound.formerName;
  return FillMessage(
      MessageText(state, kMessageLeftOverSound),
      {name, DateText(state.language, sound.changedTime), LengthText(state.language, sound.frames, sound.sampleRate)});
}

int RecoverLeftOverSound(ProgramState& state, LeftOverSound& sound) {
  WorkFile& work = state.workFile;
  if (!RepairSound(sound.fd, MeasureSound(sound.fd))) {
    KeepLeftOverSound(sound);
    return 2014;
  }
  const FolderEntry from = WorkingEntry(state, sound.path);
  const FolderEntry to = WorkingEntry(state, work.path);
  if (work.path.empty() || ::renameat(from.folderFd, from.name.c_str(), to.folderFd, to.name.c_str()) != 0)
    work.path = sound.path;  // no name of its own to take: the left-over file is the working file
  if (work.lockFd >= 0) ::close(work.lockFd);
  work.lockFd = sound.fd;
  sound.fd = -1;
  OpenSoundFile(state, work.path);
  SoundDocument& doc = state.document;
  if (!doc.isOpen) return 2014;
  doc.modified = true;
  if (!sound.formerName.empty()) {
    doc.documentName = sound.formerName;
    state.host->SetCaption(WindowCaption(state, sound.formerName));
    NameWorkingSound(state);  // still known after another crash
  }
  state.host->EnableCommands();
  return 0;
}

void DiscardLeftOverSound(ProgramState& state, LeftOverSound& sound) {
  const FolderEntry entry = WorkingEntry(state, sound.path);
  ::unlinkat(entry.folderFd, entry.name.c_str(), 0);
  KeepLeftOverSound(sound);
}

void KeepLeftOverSound(LeftOverSound& sound) {
  if (sound.fd >= 0) ::close(sound.fd);
  sound.fd = -1;
}

void OfferLeftOverSounds(ProgramState& state) {
  std::vector<LeftOverSound> sounds = FindLeftOverSounds(state);
  for (LeftOverSound& sound : sounds) {
    switch (state.host->ShowBox(BoxKind::Question, state.host->ApplicationTitle(), LeftOverQuestion(state, sound))) {
      case BoxAnswer::Yes:
        KeepSoundForUndo(state);
        RecoverLeftOverSound(state, sound);
        break;
      case BoxAnswer::No:
        DiscardLeftOverSound(state, sound);
        break;
      default:
        KeepLeftOverSound(sound);
        break;
    }
  }
}

void EndWorkingFiles(ProgramState& state, bool keepUnsaved) {
  WorkFile& work = state.workFile;
  EndUndoHistory(state, keepUnsaved);
  if (!work.path.empty() && !(keepUnsaved && state.document.modified && ShowsWorkFile(state))) {
    const FolderEntry entry = WorkingEntry(state, work.path);
    ::unlinkat(entry.folderFd, entry.name.c_str(), 0);
  }
  if (work.lockFd >= 0) ::close(work.lockFd);
  work.lockFd = -1;
}

}  // namespace tarvelo
