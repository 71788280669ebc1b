#include "document/document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "program/program_state.h"
#include "document/number_text.h"

namespace tarvelo {

void ApplyLayoutRows(ViewState& view, std::int32_t top) {
  const auto half = std::int32_t(RoundToInt64(128 * view.scale8));
  view.top = top;
  view.zero1 = top + view.gap + half;
  view.top1 = view.zero1 - half;
  view.bottom1 = view.zero1 + half;
  view.zero2 = top + 2 * view.gap + std::int32_t(RoundToInt64(384 * view.scale8));
  view.top2 = view.zero2 - half;
  view.bottom2 = view.zero2 + half;
}

void CloseSoundFile(ProgramState& state) {
  SoundDocument& doc = state.document;
  if (!doc.isOpen) return;
  doc.file.Ascend(doc.dataChunk);
  doc.file.Ascend(doc.riffChunk);
  doc.file.Close();
  doc.isOpen = false;
}

void ResetDocument(ProgramState& state) {
  ViewState& view = state.view;
  view.gap = 5;
  ApplyLayoutRows(view, 34);
  view.baseZero1 = view.zero1;
  view.baseZero2 = view.zero2;
  if (state.document.isOpen) CloseSoundFile(state);
  SoundDocument& doc = state.document;
  doc.modified = false;
  doc.audioBusy = false;
  doc.documentName.clear();
  doc.convertedFrom.clear();
  doc.isOpen = false;
  view.selectionMode = 0;
  view.previewState = 0;
  view.viewStart = 0;
  view.dragging = false;
  state.host->SetStatusLine(1, "");
  state.host->SetStatusLine(2, "");
}

namespace {

bool IsWritableDirectory(const std::string& dir) {
  struct stat info {};
  return ::stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

std::string WithSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

std::string ProgramDirectory(const std::string& executablePath) {
  if (const char* forced = std::getenv("TARVELO_DIR"); forced != nullptr && *forced != '\0') {
    ::mkdir(forced, 0700);
    return WithSlash(forced);
  }
  std::string exeDir = ".";
  if (auto slash = executablePath.rfind('/'); slash != std::string::npos)
    exeDir = executablePath.substr(0, slash == 0 ? 1 : slash);
  if (IsWritableDirectory(exeDir)) return WithSlash(exeDir);
  std::string base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = std::string(home) + "/.local/share";
    ::mkdir((std::string(home) + "/.local").c_str(), 0700);
  } else {
    base = "/tmp";
  }
  ::mkdir(base.c_str(), 0700);
  std::string dir = WithSlash(base) + "tarvelo";
  ::mkdir(dir.c_str(), 0700);
  return WithSlash(dir);
}

void ChooseWorkFile(ProgramState& state) {
  WorkFile& work = state.workFile;
  work.path.clear();
  for (int n = 1; n <= 999; ++n) {
    const char* zeros = n <= 9 ? "00" : (n <= 99 ? "0" : "");
    std::string path = work.programDirectory + "~ZARP" + zeros + NumberText(n) + ".TMP";
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      work.path = path;
      return;
    }
    if (errno != EEXIST) return;  // the directory takes no files: no name is free
  }
}

void ReleaseWorkFile(ProgramState& state) {
  const std::string& path = state.workFile.path;
  if (path.empty()) return;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0) ::unlink(path.c_str());
}

}  // namespace tarvelo
