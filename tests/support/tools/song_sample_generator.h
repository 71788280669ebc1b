#pragma once

#include <cstddef>
#include <cstdint>

#include "score/score_language.h"
#include "score/song_writer.h"

namespace tarvelo {

// The song's samples in order, note by note, each already rounded to the nearest integer
// (halves to even): round(SongSampleValue(...)), with the phase carried over a tie of
// equal frequencies. Nothing is stored beyond one note's state.
class SongSampleGenerator {
 public:
  SongSampleGenerator(const ParsedScore& score, std::int32_t sampleRate);
  // Up to capacity values into out; fewer only at the end of the song (0 once it is over).
  std::size_t Next(std::int64_t* out, std::size_t capacity);

  static constexpr std::size_t kBlock = SongShape::kBlock;

 private:
  ParsedScoreNotes notes_;
  NoteWalker walker_;  // walks notes_
  SongShape shape_;
  SongSteps steps_;
};

}  // namespace tarvelo
