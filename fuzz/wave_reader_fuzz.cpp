// The WAV reader on arbitrary bytes: no crash, no read outside a buffer, and every outcome
// either success or one of the reader's message numbers.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

#include "program/program_state.h"
#include "document/document.h"
#include "document/wave_reader.h"
#include "view/layout.h"
#include "program/plain_host.h"

namespace {

// The size a file's data chunk claims. A file that claims gigabytes it does not hold is
// still read (the missing bytes come from the last block), only slowly: such inputs teach
// the fuzzer nothing and are skipped.
std::uint32_t ClaimedDataSize(const std::uint8_t* data, std::size_t size) {
  using namespace tarvelo;
  RiffFile file;
  file.OpenMemory({data, size});
  ChunkInfo riff, fmt, chunk;
  if (file.Descend(riff, nullptr, DescendMode::Next) != RiffStatus::Ok) return 0;
  fmt.id = FourCC("fmt ");
  if (file.Descend(fmt, &riff, DescendMode::FindChunk) != RiffStatus::Ok) return 0;
  file.Ascend(fmt);
  chunk.id = FourCC("data");
  if (file.Descend(chunk, &riff, DescendMode::FindChunk) != RiffStatus::Ok) return 0;
  return chunk.size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvelo;
  if (ClaimedDataSize(data, size) > 16 * size + 65536) return -1;
  PlainHost host;
  auto state = std::make_unique<ProgramState>(host);
  // Formats that are shown through a converted or decoded copy write it here, so the
  // conversion and the decoder are fuzzed too.
  static const std::string copy = [] {
    std::string path = "/tmp/tarvelo-fuzz-copy-" + std::to_string(::getpid()) + ".wav";
    std::atexit([] { ::unlink(("/tmp/tarvelo-fuzz-copy-" + std::to_string(::getpid()) + ".wav").c_str()); });
    return path;
  }();
  state->workFile.path = copy;
  const int result = ReadWaveMemory(*state, {data, size}, "fuzz.wav");
  switch (result) {
    case 0: case 2008: case 2009: case 2010: case 2011: case 2012: case 2014: case 2017:
    case kMessageUnsupportedSampleSize: case kMessageNoChannels: case kMessageUnsupportedRate:
    case kMessageShortFormat: case kMessageConversionNotWritten:
      break;
    default:
      if (!IsDecoderRefusal(result)) std::abort();  // files that are no WAV go to the decoder
  }
  if (result == 0 || result == 2017) {
    const std::int32_t n = state->document.sampleCount;
    for (std::int32_t start : {0, n / 2, n - 1, n}) {
      if (start < 0) continue;
      const int loaded = LoadView(*state, start, kViewFrames);
      if (loaded > 0 && loaded != 2014) std::abort();
      if (state->view.viewCount < 0 || state->view.viewCount > kViewFrames) std::abort();
    }
    std::int32_t a = 0, b = 0;
    if (n > 0) ReadFrame(*state, n - 1, a, b);
    const StripRows strip = SummaryStripRows(*state);
    const ViewLayout layout = LayoutRows(kSummaryHeight, state->document.channels);
    for (int c = 0; c < kSummaryColumns; ++c)
      if (strip.max1[std::size_t(c)] < layout.summaryZero1) std::abort();
  }
  ResetDocument(*state);
  return 0;
}
