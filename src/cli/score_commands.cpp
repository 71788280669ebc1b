// tarvelo-cli song and score: the song writer over a score file, and the parse alone.
#include <cstdio>

#include "cli/cli.h"
#include "document/document.h"
#include "score/score_language.h"
#include "score/song_writer.h"

namespace tarvelo::cli {

namespace {

// The number a parse error is printed with: its message's slot, or -1 for the note and
// duration texts, which have none.
int ScoreErrorNumber(const ScoreError& error) {
  switch (error.kind) {
    case ScoreError::Kind::HeaderNotInteger:
      return kMessageNotAnInteger;
    case ScoreError::Kind::BadTempo:
      return kMessageScoreTempo;
    case ScoreError::Kind::BadWaveform:
      return kMessageScoreWaveform;
    default:
      return -1;
  }
}

std::string FloatText(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.9g", double(value));
  return text;
}

int RunSong(const Arguments& args) {
  const int code = ParseInt(args.require("format"), "--format");
  if (code < 0 || code > 11) throw UsageError{TR_TEXT("Cli", "--format debe ser 0..11")};
  // Read as a stream, twice, so that a score of any length costs the same memory.
  const std::string scorePath = args.require("score");
  const std::string outPath = args.require("o");
  Session session(args);
  ProgramState& state = session.state;
  if (RefusedInput(state, scorePath)) return 1;
  FileScoreText text;
  if (!text.Open(scorePath)) throw UsageError{TR_TEXT("Cli", "no puedo leer %1"), {scorePath}};
  OutputFile out;
  if (const int refused = out.Begin(state, outPath)) return FailNamed(state, refused, outPath);
  SongRun run = SynthesizeSong(state, code, text);
  if (run.readFailed) throw UsageError{TR_TEXT("Cli", "no puedo leer %1"), {scorePath}};
  if (run.error) return FailText(ScoreErrorNumber(*run.error), run.error->text);
  // Fewer than two lines produce nothing: the old file stays.
  if (run.parsed && run.write.result == 0) run.write.result = out.Commit();
  if (run.write.result != 0) return Fail(state, run.write.result);
  const std::int32_t block = DecodeFormatCode(code).channels * (DecodeFormatCode(code).bitsPerSample / 8);
  Print("result", "0");
  Print("notes", std::to_string(run.noteCount));
  Print("sampleCount", std::to_string(run.write.dataBytes / block));
  Print("dataSize", std::to_string(run.write.dataBytes));
  if (!run.parsed) Print("written", "0");  // fewer than two lines: nothing is produced
  return 0;
}

int RunScore(const Arguments& args) {
  if (args.positionals().size() != 1) throw UsageError{TR_TEXT("Cli", "hace falta un ARCHIVO")};
  const int rate = ParseInt(args.require("rate"), "--rate");
  if (rate <= 0) throw UsageError{TR_TEXT("Cli", "--rate debe ser mayor que 0")};
  const std::string path = args.positionals()[0];
  Session session(args);
  if (RefusedInput(session.state, path)) return 1;
  FileScoreText text;
  if (!text.Open(path)) throw UsageError{TR_TEXT("Cli", "no puedo leer %1"), {path}};
  // Checked whole first, so that an error prints alone; then the notes as they are read.
  {
    ScoreReader check(text, rate, session.state);
    ScoreNote note;
    while (check.Next(note)) {
    }
    if (text.Failed()) throw UsageError{TR_TEXT("Cli", "no puedo leer %1"), {path}};
    if (check.Error()) return FailText(ScoreErrorNumber(*check.Error()), check.Error()->text);
    Print("waveform", std::to_string(check.Waveform()));
    Print("amplitude", std::to_string(check.Amplitude()));
    Print("tempo", std::to_string(check.Tempo()));
  }
  if (!text.Rewind()) throw UsageError{TR_TEXT("Cli", "no puedo leer %1"), {path}};
  ScoreReader reader(text, rate, session.state);
  ScoreNote note;
  for (std::size_t i = 1; reader.Next(note); ++i)
    Print("note", std::to_string(i) + ' ' + FloatText(note.frequency) + ' ' + FloatText(note.durationSamples) + ' ' +
                      (note.tiedToNext ? "1" : "0"));
  return 0;
}

const Registration song{{"song", TR_TEXT("Cli", "--format CÓDIGO --score ARCHIVO -o SALIDA"), {}, RunSong}};
const Registration scoreCommand{{"score", TR_TEXT("Cli", "--rate R ARCHIVO"), {}, RunScore}};

}  // namespace

}  // namespace tarvelo::cli
