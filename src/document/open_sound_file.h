#pragma once

#include <string>

namespace tarvelo {

struct ProgramState;

// Makes the WAV file name the current sound: resets the document, reads the file and
// reports the reader's error, if any. The caption names the file unless it is the
// working file. A file for the decoder is decoded first and the current sound kept when
// that fails: false then, true when the document was replaced or reset.
bool OpenSoundFile(ProgramState& state, const std::string& name);

// "path - ZARPEL: Tarvelo - address - address - v: 31 - 01/10/2020", or without the path.
std::string WindowCaption(const ProgramState& state, const std::string& path);

}  // namespace tarvelo
