#pragma once

#include <string>

namespace tarvelo {

// A file-size limit (ulimit -f) must make a write fail, not end the process: writers then
// report their message and close their file. Called once by each program's body.
void IgnoreFileSizeSignal();

// Opens a file of the program's own folder for writing from its start without following a
// symbolic link: a file that is there is truncated, a new one is made by exclusive create.
// -1 on failure (a link in its place included).
int OpenOwnFileForWriting(const std::string& path);

// The same, for a writer that ends the file where its writing ends (RiffFile cuts it there
// when closing): a file that is there keeps its bytes until they are written over, since
// freeing its blocks and allocating them again costs more than writing over them. One
// larger than kRewrittenInPlaceBytes is truncated at once, as a partial page written over a
// block no longer cached must first be read back.
inline constexpr long long kRewrittenInPlaceBytes = 4LL << 20;
int OpenOwnFileForRewriting(const std::string& path);

// The whole of a file of the program's own folder, not followed through a symbolic link.
bool ReadOwnFile(const std::string& path, std::string& text);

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

}  // namespace tarvelo
