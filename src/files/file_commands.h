#pragma once

#include <optional>
#include <string>

#include "platform/replacing_file.h"
#include "program/sound_document.h"

namespace tarvelo {

struct ProgramState;

// The file choices the file commands ask of the user; the window shows real dialogs, tests
// answer from a list.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // SzOpenDialogWav: the WAV file to open, or nothing when cancelled.
  virtual std::optional<std::string> ChooseSoundToOpen() = 0;
  // SaveFileDialogWav: the name to save under, or nothing when cancelled.
  virtual std::optional<std::string> ChooseSaveName() = 0;
};

// True when the caller may discard the current sound: not modified, or the user answered
// No to message 2999, or Yes and the sound was saved. A cancelled or failed save keeps it.
bool SaveIfModified(ProgramState& state, FileDialogs& dialogs);

// "&Nuevo": false when the user cancelled the save question.
bool NewSound(ProgramState& state, FileDialogs& dialogs);

// "&Abrir": the chosen file becomes the current sound, never marked modified.
void OpenCommand(ProgramState& state, FileDialogs& dialogs);

// A file dropped on the window (its path cut to 255 characters) is opened like "&Abrir".
void OpenDroppedFile(ProgramState& state, FileDialogs& dialogs, const std::string& path);

// "&Guardar como": only for a modified sound and while no audio device runs. The name is
// asked again after a symbolic link (refused) or a "No" to replacing the file the ".wav"
// rule names. True when the sound was saved.
bool SaveAsCommand(ProgramState& state, FileDialogs& dialogs);
// The save dialog until it gives a name that may be written (the ".wav" rule applied, a
// link refused, a name the rule changed asked about); nothing when cancelled.
std::optional<std::string> ChooseSaveDestination(ProgramState& state, FileDialogs& dialogs);
// Whether a file may be written at name: never through a link (2101 shown), and an existing
// file only once the user agreed to replace it (asked with 2100 unless askedAlready).
bool AgreedDestination(ProgramState& state, const std::string& name, bool askedAlready);

// A name whose last four characters hold no '.' gets ".wav"; toque.wa stays as it is.
std::string WithWavExtension(const std::string& name);

// Copies the working file to documentName and retitles the window; after a failure the
// name returns to the working file's. True when saved.
bool SaveSoundAs(ProgramState& state);

// Results of CopyWorkFile.
enum CopyResult : int {
  kCopyDone = 0,
  kCopyNoWorkFile = 1,      // the working file cannot be opened
  kCopyNoDestination = 2,   // the destination cannot be created or replaced
  kCopyNoBuffer = 3,        // no copy buffer
  kCopyFailedMidway = 4,    // reading or writing failed during the copy
  kCopyLink = 5,            // the destination is a symbolic link: refused, never followed
  kCopyNotRegular = 6,      // a folder, a device or a pipe holds the destination's name
  kCopyNoTemporary = 7,     // no temporary file can be made in the destination's folder
};

// The result a destination refused before any copy gives.
int CopyResultOf(ReplaceRefusal refusal);
// What CopyWorkFile would give for destination before copying anything: kCopyDone when the
// name can be written, else the refusal (a link, no regular file, read-only, no folder, a
// folder that takes no new file).
int SaveDestinationResult(const std::string& destination);
// The message a result of CopyWorkFile is reported with (0 for success), and its text.
int CopyResultMessage(int result);
std::string CopyResultText(const ProgramState& state, int result, const std::string& destination);

// Copies the working file to destination through a temporary file in its folder, which is
// renamed over the destination only once the copy is complete, so a failure or a kill leaves
// an earlier file of that name untouched. A symbolic link is refused, never followed. Each
// failure is reported with its message (2016 unless it has one of its own).
int CopyWorkFile(ProgramState& state, const std::string& destination);

// The part of the client area that Copy and Print take: below the tool bar when shown,
// above the status bar when shown and above a horizontal scroll bar's height, always.
ClientRect CopyRegion(const ViewState& view, int clientWidth, int clientHeight, int scrollBarHeight);

}  // namespace tarvelo
