#pragma once

#include <string>

#include "platform/catalogue.h"
#include "platform/own_files.h"
#include "program/sound_document.h"

namespace tarvelo {

struct ProgramState;

// Back to no sound: file closed, flags and selections cleared, status lines empty.
void ResetDocument(ProgramState& state);
void CloseSoundFile(ProgramState& state);

// The directory working files and the exchange file live in, with its trailing '/':
// TARVELO_DIR when set, else the executable's directory when it is writable, this user's
// alone and not that of an installed program, else a per-user directory ($XDG_DATA_HOME or
// ~/.local/share, without HOME $XDG_RUNTIME_DIR; then tarvelo) made with mode 0700. A folder that belongs to another
// user or that others may write to is refused (message 2055), one that cannot be made too (2056); directory is then
// empty and folder names the one refused.
struct WorkingFolder {
  std::string directory;
  int message = 0;
  std::string folder;
  int folderFd = -1;  // the chosen folder, open; the caller owns it
};
WorkingFolder ChooseProgramDirectory(const std::string& executablePath, Language language = Language::Spanish);
// The directory alone, empty when refused (its descriptor closed).
std::string ProgramDirectory(const std::string& executablePath);

// A file of the working folder by path, relative to the folder's descriptor when it is open.
FolderEntry WorkingEntry(const ProgramState& state, const std::string& path);

// Takes the first free name ~ZARP001.TMP .. ~ZARP999.TMP of the program directory and
// reserves it by creating it empty (0600, locked), so that a second instance cannot take
// the same one. WorkFile.path stays empty when none is free.
void ChooseWorkFile(ProgramState& state);

// The files an instance keeps beside its working file while it runs ("~ZARP003.TMP" gives
// "~ZARP003.EDT" …): an edit or a decoding being written, the sound clipboard.
inline constexpr const char* kWorkFileCompanions[] = {".EDT", ".CLP", ".CLPN", ".PEG", ".DEC"};
// "~ZARP003.TMP" gives "~ZARP003" + suffix; empty without a working file.
std::string BesideWorkFile(const ProgramState& state, const char* suffix);
// Removes them: at a normal exit, and when a new working file is chosen, since the name
// was free and so whatever lies beside it was left by an instance that died.
void RemoveWorkFileCompanions(const ProgramState& state);
// Keeps the name the working file's sound goes by (a converted file's, the name it was saved
// under) with the file itself, so that the question after a crash can tell it; a sound with
// no name of its own has none.
void NameWorkingSound(const ProgramState& state);

}  // namespace tarvelo
