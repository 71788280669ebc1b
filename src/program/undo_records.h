#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvelo {

// A sound that a command replaced, kept so that Undo brings it back as it was shown.
struct KeptSound {
  enum class Source {
    Nothing,      // no sound was open
    WorkingCopy,  // a sound of the working file, now a file of its own in the working folder
    UserFile,     // a file read where it lies
  };
  Source source = Source::Nothing;
  std::string keptName;  // WorkingCopy: its name in the working folder
  int fd = -1;           // WorkingCopy: held open with its lock, as the working file is
  std::string path;      // UserFile: the file's path, and what it was when it was shown
  std::uint64_t device = 0, inode = 0;
  std::int64_t size = 0, changedNs = 0;

  std::string documentName, caption, convertedFrom, decodedSource;
  bool modified = false;
  std::int32_t viewStart = 0;
  double framesPerColumn = 1.0;
  std::int32_t selectionMode = 0, selectionAnchor = 0, selectionEnd = 0;
  std::int32_t previewState = 0, previewStart = 0, previewEnd = 0;
};

// The sounds Undo and Redo bring back, newest last.
struct UndoRecords {
  std::vector<KeptSound> undo, redo;
  int nextKeptNumber = 1;  // numbers the kept files of this instance
};

}  // namespace tarvelo
