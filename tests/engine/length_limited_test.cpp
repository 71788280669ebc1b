// A producer that cuts its sound at the size limit says so in the second status line with the
// length it made; one that fits says nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "document/document.h"
#include "import/text_import.h"
#include "score/score_language.h"
#include "score/song_writer.h"
#include "support/test_state.h"
#include "synth/synthesis_writer.h"

namespace tarvelo {
namespace {

// What one run left behind, copied out before its session and temporary directory are destroyed.
// The result starts at -1, so a run that sets nothing cannot pass for success.
struct Produced {
  int result = -1;
  std::string status2;
  std::int32_t durationMs = 0;
  std::int32_t sampleCount = 0;
};

// Each call builds its own session and directory, so no status line or document carries over from
// one case to the next. The format code is in place before ResetDocument, and the producer runs
// last.
Produced Produce(FormatCode code, const std::function<int(ProgramState&)>& run) {
  test::TempDir dir;
  test::TestSession s;
  s.state.workFile.path = dir.file("~ZARP001.TMP");
  s.state.document.formatCode = code;
  ResetDocument(s.state);
  Produced p;
  p.result = run(s.state);
  p.status2 = s.host.statusLine2;
  p.durationMs = s.state.envelope.durationMs;
  p.sampleCount = s.state.document.sampleCount;
  return p;
}

int Expression(ProgramState& state, std::int32_t ms) {
  state.envelope.durationMs = ms;
  state.expressionTexts = {"100*SIN(X/7)", "50"};
  return WriteSynthesis(state, kSynthesisExpressions);
}

// The envelope is cleared first, so fields not set here keep their defaults. The partial goes into
// entry 1, as the table is filled from 1.
int Partials(ProgramState& state, std::int32_t ms, bool uniform) {
  state.envelope = {};
  state.envelope.durationMs = ms;
  state.envelope.uniform = uniform;
  state.envelope.attackMs = 100;
  state.envelope.sustainMs = ms;
  state.partials.count = 1;
  state.partials.frequency[1] = 440;
  state.partials.amplitude[1] = 100;
  return WriteSynthesis(state, kSynthesisPartials);
}

std::string Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(i % 200 - 100) + "\n";
  return text;
}

// The limit is in bytes, not frames: 1000 bytes of 16-bit mono hold 500 values.
int Import(ProgramState& state, const std::string& text, std::int64_t limitBytes, int workers) {
  MemoryTextSource source(text);
  return WriteImportedSound(state, source, {limitBytes, workers}).result;
}

// The length named is rounded to the nearest millisecond: 1048576 bytes at 11025 bytes a second
// last 95108.9 ms and are shown as 95109. The blank lines after 500 values that fill the limit
// exactly must not count as a cut.
TEST(LengthLimited, TheStatusLineNamesTheLengthMadeOnlyWhenTheLimitCut) {
  struct Case {
    const char* what;
    FormatCode code;
    std::function<int(ProgramState&)> run;
    std::string status2;
  } cases[] = {
      // 1048576 bytes at 44100 Hz, 16 bits, stereo: 5944 ms.
      {"expressions over the limit", 11, [](ProgramState& s) { return Expression(s, 20000); },
       "Duración limitada a 5944 ms por el tamaño máximo"},
      {"expressions within it", 11, [](ProgramState& s) { return Expression(s, 5000); }, ""},
      // At 11025 Hz, 8 bits, mono the limit is 95 s.
      {"a uniform partial sound over it", 0, [](ProgramState& s) { return Partials(s, 100000, true); },
       "Duración limitada a 95109 ms por el tamaño máximo"},
      {"an envelope over it", 0, [](ProgramState& s) { return Partials(s, 100000, false); },
       "Duración limitada a 95109 ms por el tamaño máximo"},
      {"an envelope within it", 0, [](ProgramState& s) { return Partials(s, 1000, false); }, ""},
      // 1000 bytes of 16-bit mono at 11025 Hz: 500 frames, 45 ms.
      {"an import cut line by line", 2, [](ProgramState& s) { return Import(s, Lines(600), 1000, 0); },
       "Duración limitada a 45 ms por el tamaño máximo"},
      {"an import cut on threads", 2, [](ProgramState& s) { return Import(s, Lines(60000), 1000, 3); },
       "Duración limitada a 45 ms por el tamaño máximo"},
      {"an import that ends at the limit", 2, [](ProgramState& s) { return Import(s, Lines(500) + "\n\n", 1000, 0); },
       ""},
      {"an import that ends at the limit, on threads", 2,
       [](ProgramState& s) { return Import(s, Lines(500) + "\n\n", 1000, 3); }, ""},
  };
  for (const Case& c : cases) {
    const Produced p = Produce(c.code, c.run);
    // A cut is no failure: the result is 0 whether or not the limit was reached.
    EXPECT_EQ(p.result, 0) << c.what;
    EXPECT_EQ(p.status2, c.status2) << c.what;
  }
}

TEST(LengthLimited, ACutSongNamesItsLength) {
  // 268435456 bytes is too large to write in a test; a song's own limit is the same rule.
  ParsedScore score;
  score.waveform = 1;
  score.amplitude = 100;
  score.tempo = 60;
  ScoreNote note;
  note.frequency = 440;
  // At 11025 Hz each note lasts one second, so the two make 22050 frames, one byte each in 8-bit
  // mono. A limit of 11025 leaves the first note, 1000 ms; a limit of 22050 is met exactly and
  // cuts nothing.
  note.durationSamples = 11025;
  score.notes = {note, note};
  const std::int64_t frames = SongSampleCount(score);
  for (const auto& [limit, status] : {std::pair<std::int64_t, std::string>{11025, "Duración limitada a 1000 ms por el tamaño máximo"},
                                      {22050, ""}}) {
    const Produced p = Produce(0, [&](ProgramState& s) {
      // Made anew for each limit, so the second run starts again at the first note.
      ParsedScoreNotes notes(score);
      return WriteSongNotes(s, {score.waveform, score.amplitude, frames}, notes, {limit, 4096, 0}).result;
    });
    EXPECT_EQ(p.result, 0);
    EXPECT_EQ(p.status2, status) << limit;
    // The stored duration must follow what was made, not the 2000 ms the score asks for.
    if (!status.empty()) EXPECT_EQ(p.durationMs, 1000);
  }
}

}  // namespace
}  // namespace tarvelo
