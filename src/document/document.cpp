#include "document/document.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "program/application.h"
#include "program/program_state.h"
#include "document/number_text.h"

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

int OpenDirectory(const std::string& dir) { return ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

// A folder of the program's own (named by TARVELO_DIR or the per-user one): made 0700 when
// missing, checked through its descriptor, refused under a parent others could change, and
// made private when others may read it.
WorkingFolder Checked(const std::string& dir) {
  ::mkdir(dir.c_str(), 0700);
  const int fd = OpenDirectory(dir);
  const FolderCheck check = fd >= 0 ? CheckOwnFolder(fd) : FolderCheck::NotCreated;
  int message = check == FolderCheck::Own             ? 0
                : check == FolderCheck::ForeignOrShared ? kMessageWorkingFolderNotOwn
                                                         : kMessageWorkingFolderNotMade;
  if (message == 0 && !ParentsProtected(dir)) message = kMessageWorkingFolderParentShared;
  if (message == 0 && !IsPrivateFolder(fd) && ::fchmod(fd, 0700) != 0) message = kMessageWorkingFolderNotOwn;
  if (message != 0) {
    if (fd >= 0) ::close(fd);
    return {"", message, dir};
  }
  return {WithSlash(dir), 0, "", fd};
}

// The executable's folder, taken only when it is this user's, private, writable, under
// parents no one else can change, and not that of an installed program; -1 otherwise.
int ExecutableFolder(const std::string& exeDir) {
  if (::access(exeDir.c_str(), W_OK | X_OK) != 0 || IsInstalledProgramDirectory(exeDir)) return -1;
  const int fd = OpenDirectory(exeDir);
  if (fd < 0) return -1;
  if (CheckOwnFolder(fd) == FolderCheck::Own && IsPrivateFolder(fd) && ParentsProtected(exeDir)) return fd;
  ::close(fd);
  return -1;
}

const char* Absolute(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value == '/' ? value : nullptr;
}

}  // namespace

WorkingFolder ChooseProgramDirectory(const std::string& executablePath, Language language) {
  if (const char* forced = std::getenv("TARVELO_DIR"); forced != nullptr && *forced != '\0') return Checked(forced);
  std::string exeDir = ".";
  if (auto slash = executablePath.rfind('/'); slash != std::string::npos)
    exeDir = executablePath.substr(0, slash == 0 ? 1 : slash);
  if (const int fd = ExecutableFolder(exeDir); fd >= 0) return {WithSlash(exeDir), 0, "", fd};
  std::string base;
  if (const char* xdg = Absolute("XDG_DATA_HOME")) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = std::string(home) + "/.local/share";
    ::mkdir((std::string(home) + "/.local").c_str(), 0700);
  } else if (const char* runtime = Absolute("XDG_RUNTIME_DIR")) {
    base = runtime;
  } else {
    return {"", kMessageWorkingFolderNotMade,
            Translate(language, TR_TEXT("Carpeta de trabajo", "(sin HOME ni XDG_RUNTIME_DIR)"))};
  }
  ::mkdir(base.c_str(), 0700);
  return Checked(WithSlash(base) + "tarvelo");
}

std::string ProgramDirectory(const std::string& executablePath) {
  const WorkingFolder folder = ChooseProgramDirectory(executablePath);
  if (folder.folderFd >= 0) ::close(folder.folderFd);
  return folder.directory;
}

FolderEntry WorkingEntry(const ProgramState& state, const std::string& path) {
  return InFolder(state.workFile.folderFd, state.workFile.programDirectory, path);
}

std::string BesideWorkFile(const ProgramState& state, const char* suffix) {
  std::string stem = state.workFile.path;
  if (stem.empty()) return stem;
  if (stem.size() > 4) stem.resize(stem.size() - 4);
  return stem + suffix;
}

void RemoveWorkFileCompanions(const ProgramState& state) {
  for (const char* suffix : kWorkFileCompanions) {
    const FolderEntry entry = WorkingEntry(state, BesideWorkFile(state, suffix));
    if (!entry.name.empty()) ::unlinkat(entry.folderFd, entry.name.c_str(), 0);
  }
}

void ChooseWorkFile(ProgramState& state) {
  WorkFile& work = state.workFile;
  work.path.clear();
  if (work.lockFd >= 0) ::close(work.lockFd);
  work.lockFd = -1;
  if (work.programDirectory.empty()) return;  // no folder of the user's own: no working file
  for (int n = 1; n <= 999; ++n) {
    const char* zeros = n <= 9 ? "00" : (n <= 99 ? "0" : "");
    std::string path = work.programDirectory + "~ZARP" + zeros + NumberText(n) + ".TMP";
    const int fd = CreateOwnFile(WorkingEntry(state, path));
    if (fd >= 0) {
      ::flock(fd, LOCK_EX | LOCK_NB);  // new, so no one else holds it
      work.lockFd = fd;
      work.path = path;
      RemoveWorkFileCompanions(state);
      return;
    }
    if (errno != EEXIST) return;  // the directory takes no files: no name is free
  }
}

void NameWorkingSound(const ProgramState& state) {
  constexpr const char* kNameAttribute = "user.tarvelo.name";
  const int fd = state.workFile.lockFd;
  if (fd < 0) return;
  const std::string& name = state.document.documentName;
  if (state.document.isOpen && !name.empty() && name != state.workFile.path)
    ::fsetxattr(fd, kNameAttribute, name.data(), name.size(), 0);  // where the file system takes it
  else
    ::fremovexattr(fd, kNameAttribute);
}

}  // namespace tarvelo
