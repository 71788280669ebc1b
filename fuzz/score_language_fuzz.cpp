// The score language on arbitrary text: the parse over the text box's lines and the reader
// that streams the same text give the same notes and the same first error; for a parsed
// score of modest length, every sample of the block computation equals the plain formula.
// The first byte chooses the sample rate.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memo_lines.h"
#include "program/plain_host.h"
#include "program/program_state.h"
#include "score/score_language.h"
#include "score/song_writer.h"
#include "support/tools/song_sample_generator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvelo;
  if (size == 0) return 0;
  static const std::int32_t kRates[] = {11025, 22050, 44100};
  const std::int32_t rate = kRates[data[0] % 3];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  PlainHost host;
  auto state = std::make_unique<ProgramState>(host);

  ParsedScore score;
  const auto error = ParseScoreLines(SplitMemoLines(text), rate, score, *state);
  MemoryScoreText streamed(text);
  ScoreReader reader(streamed, rate, *state);
  ScoreNote note;
  std::size_t count = 0;
  while (reader.Next(note)) {
    const ScoreNote& expected = score.notes.at(count++);
    if (note.frequency != expected.frequency || note.durationSamples != expected.durationSamples ||
        note.tiedToNext != expected.tiedToNext || note.noteText != expected.noteText ||
        note.durationText != expected.durationText)
      std::abort();
  }
  if (count != score.notes.size() || bool(error) != bool(reader.Error())) std::abort();
  if (error && (error->kind != reader.Error()->kind || error->text != reader.Error()->text)) std::abort();
  if (error) return 0;

  const std::int64_t samples = SongSampleCount(score);
  if (samples > 20000) return 0;
  SongSampleGenerator generator(score, rate);
  std::vector<std::int64_t> values(std::size_t(samples) + 1);
  if (std::int64_t(generator.Next(values.data(), values.size())) != samples) std::abort();
  std::size_t at = 0;
  std::int64_t n = 0;
  for (std::size_t i = 0; i < score.notes.size(); ++i) {
    const ScoreNote& current = score.notes[i];
    if (!(i > 0 && score.notes[i - 1].tiedToNext && score.notes[i - 1].frequency == current.frequency)) n = 0;
    const float omega = NoteOmega(current.frequency, rate);
    const std::int64_t length = std::max<std::int64_t>(0, std::llround(std::nearbyint(current.durationSamples)));
    for (std::int64_t k = 0; k < length; ++k, ++n, ++at) {
      const auto plain = std::int64_t(std::nearbyint(SongSampleValue(omega, n, score.amplitude, score.waveform)));
      if (values[at] != plain) std::abort();
    }
  }
  return 0;
}
