#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/riff_file.h"

namespace tarvelo {

struct ProgramState;

// What the decoder found in a file: the container and codec as FFmpeg names them, the
// stream's own rate and channels, its bit rate when it states one.
struct DecodedSource {
  std::string container;  // "mp4", "mp3", "ogg", "wav"
  std::string codec;      // "aac", "mp3", "vorbis", "adpcm_ms"
  std::int32_t channels = 0;
  std::int32_t sampleRate = 0;
  std::int64_t bitRate = 0;  // bits per second, 0 when unknown
  std::int64_t frames = 0;   // frames written into the copy

  // "mp4/aac", the form `tarvelo-cli info` prints as source=.
  std::string Name() const { return container + "/" + codec; }
};

// The second status line after a decoding: what the original held and what the copy is.
std::string DecodingSummary(const ProgramState& state, const DecodedSource& source);

// The rights notice of a decoded copy's ICOP chunk; 67 bytes like the others.
inline constexpr std::string_view kDecodedIcopText =
    "Copia de trabajo decodificada por Tarvelo de Zarpel 96 de un sonido";

// The file-name extensions of the containers FFmpeg reads on this machine ("mp3", "m4a",
// ...), lower case, sorted, without those of pictures, subtitles and plain text, which hold
// no sound; "wav" among them.
std::vector<std::string> DecodableExtensions();

// Decodes the first audio stream of the file `input` reads (a file or bytes in memory;
// name is its name, which FFmpeg's probe also weighs by its extension) into `output` as a
// WAV file of the program's own layout at the stream's own rate, 16 bits, mono or the first
// two channels, streamed, with the progress in the first status line and the host's abort
// poll. Samples are those FFmpeg's own conversion to 16 bits gives, delay and padding
// trimmed as FFmpeg trims them. 0, or a message: kMessageDecodeUnknownFormat (FFmpeg does
// not recognise the file), ...NoAudio, ...NoDecoder, ...Damaged, ...Rate, ...TooLong,
// ...Stalled, ...Interrupted, or kMessageConversionNotWritten when the copy cannot be
// written (output then left empty). Failures name the file in the document's refused
// fields for the report.
int DecodeToWaveFile(ProgramState& state, RiffFile& input, const std::string& name, const std::string& output,
                     DecodedSource& source);

}  // namespace tarvelo
