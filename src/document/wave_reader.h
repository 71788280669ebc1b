#pragma once

#include <cstdint>
#include <string>

#include "document/wave_conversion.h"
#include "platform/riff_file.h"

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

// Files that are no RIFF WAVE file, and WAV files whose encoding the reader does not take
// (compressed, µ-law, A-law), go to the decoder, which writes their copy into the working
// file as a conversion does; DecodedSource says what it was.
struct DecodedSource;
// The reader's refusal (2008, 2009 or 2044) of a file the decoder would take instead, or 0
// when the reader takes the file itself or cannot open it.
int ReaderRefusalForDecoder(const std::string& path);
// The message a decoding failure is reported with: the reader's own refusal when FFmpeg did
// not recognise a file that calls itself WAV either, else the decoder's.
int DecoderReport(int decoded, int readerMessage, const std::string& path);
// Shows a decoded copy that is already complete in the working file, under the original's
// name: modified, with the summary of what was decoded.
int ShowDecodedCopy(ProgramState& state, const std::string& path, const DecodedSource& source);
// The chunks and the format of a WAV file open in file, which is left at its first sample
// byte. 0, or the message that refuses it (2008-2012, 2044, 2049-2051); refused receives the
// value the message names.
struct WaveFileHeader {
  ChunkInfo riff, fmt, data;
  SourceFormat format;
};
int ReadWaveFileHeader(RiffFile& file, WaveFileHeader& header, std::int64_t& refused);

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
