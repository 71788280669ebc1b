#include "document/document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "program/application.h"
#include "program/program_state.h"
#include "document/number_text.h"
#include "platform/own_files.h"

namespace tarvelo {

void CloseSoundFile(ProgramState& state) {
  SoundDocument& doc = state.document;
  if (!doc.isOpen) return;
  doc.file.Ascend(doc.dataChunk);
  doc.file.Ascend(doc.riffChunk);
  doc.file.Close();
  doc.summary = {};  // a long sound's summary is not kept past its file
  doc.isOpen = false;
}

void ResetDocument(ProgramState& state) {
  ViewState& view = state.view;
  if (state.document.isOpen) CloseSoundFile(state);
  SoundDocument& doc = state.document;
  doc.modified = false;
  doc.documentName.clear();
  doc.convertedFrom.clear();
  doc.decodedSource.clear();
  doc.isOpen = false;
  view.selectionMode = 0;
  view.previewState = 0;
  view.viewStart = 0;
  view.framesPerColumn = 1.0;
  view.dragging = false;
  state.host->SetStatusLine(1, "");
  state.host->SetStatusLine(2, "");
}

namespace {

bool IsWritableDirectory(const std::string& dir) {
  struct stat info {};
  return ::stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

// An installed program runs from a bin/ folder whose share/metainfo holds its metainfo. Its
// folder is no place for working files even where the user may write there (root in
// /usr/bin, an install into ~/.local).
bool IsInstalledProgramDirectory(const std::string& dir) {
  const std::string metainfo = dir + "/../share/metainfo/" + kApplicationId + ".metainfo.xml";
  return ::access(metainfo.c_str(), F_OK) == 0;
}

std::string WithSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

WorkingFolder Checked(const std::string& dir) {
  switch (MakeOwnFolder(dir)) {
    case FolderCheck::Own: return {WithSlash(dir), 0, ""};
    case FolderCheck::ForeignOrShared: return {"", kMessageWorkingFolderNotOwn, dir};
    default: return {"", kMessageWorkingFolderNotMade, dir};
  }
}

const char* Absolute(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value == '/' ? value : nullptr;
}

}  // namespace

WorkingFolder ChooseProgramDirectory(const std::string& executablePath) {
  if (const char* forced = std::getenv("TARVELO_DIR"); forced != nullptr && *forced != '\0') return Checked(forced);
  std::string exeDir = ".";
  if (auto slash = executablePath.rfind('/'); slash != std::string::npos)
    exeDir = executablePath.substr(0, slash == 0 ? 1 : slash);
  // Beside the executable only in a folder of this user's that no one else may write to, and
  // never in that of an installed program.
  if (IsWritableDirectory(exeDir) && !IsInstalledProgramDirectory(exeDir) && CheckOwnFolder(exeDir) == FolderCheck::Own)
    return {WithSlash(exeDir), 0, ""};
  std::string base;
  if (const char* xdg = Absolute("XDG_DATA_HOME")) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = std::string(home) + "/.local/share";
    ::mkdir((std::string(home) + "/.local").c_str(), 0700);
  } else if (const char* runtime = Absolute("XDG_RUNTIME_DIR")) {
    base = runtime;
  } else {
    return {"", kMessageWorkingFolderNotMade, "(sin HOME ni XDG_RUNTIME_DIR)"};
  }
  ::mkdir(base.c_str(), 0700);
  return Checked(WithSlash(base) + "tarvelo");
}

std::string ProgramDirectory(const std::string& executablePath) {
  return ChooseProgramDirectory(executablePath).directory;
}

void ChooseWorkFile(ProgramState& state) {
  WorkFile& work = state.workFile;
  work.path.clear();
  if (work.programDirectory.empty()) return;  // no folder of the user's own: no working file
  for (int n = 1; n <= 999; ++n) {
    const char* zeros = n <= 9 ? "00" : (n <= 99 ? "0" : "");
    std::string path = work.programDirectory + "~ZARP" + zeros + NumberText(n) + ".TMP";
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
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
  if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0) ::unlink(path.c_str());
}

}  // namespace tarvelo
