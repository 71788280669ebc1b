// The decoder on arbitrary bytes under the names users give such files: no crash, no hang,
// every outcome success or one of the decoder's messages, and a success always a complete
// copy the reader shows with the frames the decoder counted.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

#include "document/audio_decoder.h"
#include "document/document.h"
#include "document/wave_reader.h"
#include "program/plain_host.h"
#include "program/program_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvelo;
  if (size == 0) return -1;
  // The first byte picks the name: FFmpeg's probe also weighs the extension.
  static const char* const kNames[] = {"fuzz.mp3",  "fuzz.m4a", "fuzz.ogg", "fuzz.opus", "fuzz.flac",
                                       "fuzz.aiff", "fuzz.wav", "fuzz.mp4", "fuzz.webm", "fuzz"};
  const std::string name = kNames[data[0] % (sizeof kNames / sizeof kNames[0])];
  static const std::string copy = [] {
    std::string path = "/tmp/tarvelo-fuzz-decoded-" + std::to_string(::getpid()) + ".wav";
    std::atexit([] { ::unlink(("/tmp/tarvelo-fuzz-decoded-" + std::to_string(::getpid()) + ".wav").c_str()); });
    return path;
  }();
  PlainHost host;
  auto state = std::make_unique<ProgramState>(host);
  RiffFile input;
  input.OpenMemory({data + 1, size - 1});
  DecodedSource source;
  const int result = DecodeToWaveFile(*state, input, name, copy, source);
  if (result != 0) {
    if (!IsDecoderRefusal(result) && result != kMessageConversionNotWritten) std::abort();
    if (ErrorText(*state, result).find('%') != std::string::npos) std::abort();  // every placeholder filled
    return 0;
  }
  if (source.channels < 1 || source.sampleRate < 1 || source.sampleRate > 1000000) std::abort();
  const int shown = ReadWaveFile(*state, copy);
  if (shown != 0 && shown != kMessageNoSound) std::abort();
  if (state->document.sampleCount != source.frames) std::abort();
  if (state->document.bitsPerSample != 16 || state->document.channels != std::min(2, source.channels)) std::abort();
  ResetDocument(*state);
  return 0;
}
