/*
 * Produces a parsed score's samples in chunks of whatever size the caller asks for, the walker
 * keeping its place between calls.
 */
#include "support/tools/song_sample_generator.h"

#include <algorithm>

namespace tarvelo {

SongSampleGenerator::SongSampleGenerator(const ParsedScore& score, std::int32_t sampleRate)
    : notes_(score), walker_(notes_, sampleRate), shape_(score.amplitude, score.waveform) {}

std::size_t SongSampleGenerator::Next(std::int64_t* out, std::size_t capacity) {
  std::size_t done = 0;
  NoteSegment segment;
  // Capped by both the room left and kBlock, so FillSongBlock never overruns out.
  while (done < capacity && walker_.Next(std::int64_t(std::min(capacity - done, kBlock)), segment)) {
    FillSongBlock(shape_, steps_, segment.omega, segment.n, std::size_t(segment.count), out + done);
    done += std::size_t(segment.count);
  }
  return done;
}

}  // namespace tarvelo
