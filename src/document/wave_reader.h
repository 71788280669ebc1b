#pragma once

#include <cstdint>
#include <string>

namespace tarvelo {

struct ProgramState;

// Opens a WAV file as the current sound: checks the RIFF structure, takes the format, builds
// the summary strip in one sequential pass and loads the first 4096 frames. 8- and 16-bit
// mono or stereo files are read where they lie; other formats (24/32-bit integers, floats,
// more channels) are converted into a copy in WorkFile.path, which is shown instead:
// documentName stays the original's, the sound is marked modified and convertedFrom says
// what was converted. Returns 0, or a message number: 2007-2012, 2014, 2044 (sample size),
// 2049 (rate), 2050 (no channels), 2051 (short format), 2054 (no copy written); with 2017
// (no sample data) the sound is open all the same. The caller has reset the document.
int ReadWaveFile(ProgramState& state, const std::string& path);

// Loads frames start .. start+count-1 into the view. 0, 2014 on a read error, or -count
// after a short read.
int LoadView(ProgramState& state, std::int32_t start, std::int32_t count);

// One frame or byte of the data, read at its own position in the open file.
bool ReadFrame(ProgramState& state, std::int64_t frame, std::int32_t& value1, std::int32_t& value2);
bool ReadDataByte(ProgramState& state, std::int64_t position, std::uint8_t& byte);

}  // namespace tarvelo

#include <span>

namespace tarvelo {
// The same reader over bytes in memory (crafted files, fuzzing); name becomes documentName.
// The bytes must outlive the open sound.
int ReadWaveMemory(ProgramState& state, std::span<const std::uint8_t> bytes, const std::string& name);
}  // namespace tarvelo
