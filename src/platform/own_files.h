#pragma once

#include <fcntl.h>

#include <string>

namespace tarvelo {

// A file named relative to a folder descriptor: the working folder, opened once at start-up,
// so that a folder swapped later by someone who may write to its parent is never reached.
// AT_FDCWD with a whole path where no folder was opened.
struct FolderEntry {
  int folderFd = AT_FDCWD;
  std::string name;
};
// The entry of path: relative to folderFd when path is folderPath (with its trailing '/')
// followed by a plain name, the path as it is otherwise.
FolderEntry InFolder(int folderFd, const std::string& folderPath, const std::string& path);

// A file-size limit (ulimit -f) must make a write fail, not end the process: writers then
// report their message and close their file. Called once by each program's body.
void IgnoreFileSizeSignal();

// Opens a file of the program's own folder for writing from its start without following a
// symbolic link: a file that is there is truncated, a new one is made by exclusive create.
// -1 on failure (a link in its place included). Files it makes are the user's alone (0600).
int OpenOwnFileForWriting(const std::string& path);
int OpenOwnFileForWriting(const FolderEntry& entry);

// The same, for a writer that ends the file where its writing ends (RiffFile cuts it there
// when closing): a file that is there keeps its bytes until they are written over, since
// freeing its blocks and allocating them again costs more than writing over them. One
// larger than kRewrittenInPlaceBytes is truncated at once, as a partial page written over a
// block no longer cached must first be read back.
inline constexpr long long kRewrittenInPlaceBytes = 4LL << 20;
int OpenOwnFileForRewriting(const std::string& path);
int OpenOwnFileForRewriting(const FolderEntry& entry);
// A new file of the program's own, made by exclusive create (0600); -1 when the name is taken.
int CreateOwnFile(const FolderEntry& entry);

// The whole of a file of the program's own folder, not followed through a symbolic link.
bool ReadOwnFile(const std::string& path, std::string& text);
bool ReadOwnFile(const FolderEntry& entry, std::string& text);

enum class FolderCheck {
  Own,             // a directory of this user that no one else may write to (its group
                   // may, when that is the user's private group)
  NotCreated,      // missing and could not be made, or not a directory
  ForeignOrShared  // belongs to another user or others may write to it
};

// Makes the folder with mode 0700 when it is missing, then checks whose it is.
FolderCheck MakeOwnFolder(const std::string& dir);
// The check alone, for a folder that must not be created.
FolderCheck CheckOwnFolder(const std::string& dir);
// The same check through a descriptor of the folder.
FolderCheck CheckOwnFolder(int folderFd);
// True when no folder above dir (as it really lies, links resolved) can be changed by
// another user: each belongs to root or to this user and only they may write to it, or its
// sticky bit keeps others from renaming what is not theirs.
bool ParentsProtected(const std::string& dir);
// True when only this user (and a private group of theirs) may enter or read the folder.
bool IsPrivateFolder(int folderFd);

}  // namespace tarvelo
