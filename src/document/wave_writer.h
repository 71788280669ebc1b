#pragma once

#include <string_view>

#include "document/format_code.h"
#include "platform/riff_file.h"
#include "program/message_numbers.h"

namespace tarvelo {

struct ProgramState;

// The message numbers a producer reports for each failing step of writing its file.
struct ProducerMessages {
  int fileNotOpened;
  int icopNotWritten;
  int formatNotWritten;
  int dataNotWritten;
};

inline constexpr ProducerMessages kSynthesisMessages{kMessageOutputNotOpened, kMessageCopyrightNotWritten,
                                                     kMessageOutputFormatNotWritten,
                                                     kMessageDataNotWritten};  // synthesis, song, import
inline constexpr ProducerMessages kRecordingMessages{kMessageFileNotCreated, kMessageWriteFailed,
                                                     kMessageFormatWriteFailed, kMessageDiskFull};

// The rights notice each file carries in its LIST/INFO/ICOP chunk: 67 bytes of plain ASCII,
// so the format chunk starts at byte 100 and the samples at byte 134.
inline constexpr std::string_view kSynthesisIcopText =
    "Sonido sintetizado con Tarvelo de Zarpel 96, libre para la docencia";
inline constexpr std::string_view kRecordingIcopText =
    "Sonido grabado con Tarvelo de Zarpel 96, libre para usos educativos";
inline constexpr int kWrittenDataOffset = 134;

// The chunks of a file being written, until their sizes are written on ascending.
struct WaveChunks {
  ChunkInfo riff, list, icop, fmt, data;
};

// Writes the head of a WAV file of the program's own layout with the given format into a
// file just created, leaving it inside its data chunk. 0 or the message of the failing step.
int WriteWaveHead(RiffFile& file, WaveChunks& chunks, const WaveFormatRecord& record,
                  const ProducerMessages& messages, std::string_view icopText);

// Creates WorkFile.path and writes the head of a WAV file of the program's own layout for
// the document's formatCode, leaving the file open inside its data chunk. 0 or the
// producer's message for the step that failed.
int BeginWaveFile(ProgramState& state, const ProducerMessages& messages, std::string_view icopText);

// The common end of every producer: reports result (nothing for 0), closes the chunks with
// their final sizes, closes the file, and on success opens the working file as the new,
// modified sound.
void FinishWaveFile(ProgramState& state, int result);

// After a producer cut its sound to the size limit and opened it: the second status line
// says so with the length made, in milliseconds.
void ShowLengthLimited(ProgramState& state, std::int64_t milliseconds);

}  // namespace tarvelo
