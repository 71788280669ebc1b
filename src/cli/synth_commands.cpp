// tarvelo-cli synth-expr, synth-partials, fourier and fourier-read: the synthesis writer, the
// partials grid as its dialog checks it, and the Fourier exchange file.
#include <unistd.h>

#include <iostream>
#include <sstream>

#include "analysis/fourier.h"
#include "cli/cli.h"
#include "document/document.h"
#include "document/number_text.h"
#include "document/wave_reader.h"
#include "platform/file_reading.h"
#include "synth/partial_grid.h"
#include "synth/synthesis_writer.h"

namespace tarvelo::cli {

namespace {

// Throws for a code outside 0 to 11, so 12 ends as a usage error and does not reach the document's
// formatCode.
FormatCode RequireFormat(const Arguments& args) {
  const int code = ParseInt(args.require("format"), "--format");
  if (code < 0 || code > 11) throw UsageError{TR_TEXT("Cli", "--format debe ser 0..11")};
  return code;
}

// The keys every synthesis prints; the sizes are those of the reopened sound.
int PrintSynthesis(ProgramState& state, int result) {
  // A failure prints the duration after the message, but no sizes, since no finished sound stands
  // behind them. The exit status is 1, whatever Fail returns.
  if (result != 0) {
    Fail(state, result);
    Print("durationMs", std::to_string(state.envelope.durationMs));
    return 1;
  }
  Print("result", "0");
  Print("durationMs", std::to_string(state.envelope.durationMs));
  Print("sampleCount", std::to_string(state.document.sampleCount));
  Print("dataSize", std::to_string(state.document.dataChunk.size));
  return 0;
}

// The steps both synthesis commands share. The reset comes first, so that the format code is set
// on the fresh document and is still there when WriteSynthesis runs.
void BeginSynthesis(ProgramState& state, const Arguments& args) {
  ResetDocument(state);
  state.document.formatCode = RequireFormat(args);
  state.envelope.durationMs = ParseInt(args.require("ms"), "--ms");
  // Called only for its exception: a missing -o is reported before the partials table is read or a
  // synthesis started. WriteOutput fetches the value again.
  args.require("o");
}

// The synthesis into the temporary file of -o, which replaces -o once complete.
int WriteOutput(ProgramState& state, const Arguments& args, int mode) {
  OutputFile out;
  if (const int refused = out.Begin(state, args.require("o"))) return FailNamed(state, refused, out.path());
  int result = WriteSynthesis(state, mode);
  // Commit runs only after a complete synthesis, and its own result takes over, so a failure to
  // replace the file is reported in the same way as a failed synthesis.
  if (result == 0) result = out.Commit();
  return PrintSynthesis(state, result);
}

// Neither expression is examined here: the texts are only stored in the state, and a problem with
// them can show only through the result of WriteSynthesis.
int RunSynthExpr(const Arguments& args) {
  Session session(args);
  ProgramState& state = session.state;
  BeginSynthesis(state, args);
  state.expressionTexts.channel1 = args.require("c1");
  state.expressionTexts.channel2 = args.get("c2").value_or("");
  return WriteOutput(state, args, kSynthesisExpressions);
}

// Returns the whole file or throws; a partly read text is never handed to the caller.
std::string ReadTextFile(const std::string& path) {
  const int fd = OpenForReading(path);
  if (fd < 0) throw UsageError{TR_TEXT("Cli", "no puedo leer %1"), {path}};
  std::string text;
  char block[65536];
  ssize_t n = 0;
  while ((n = ReadSome(fd, block, sizeof block)) > 0) text.append(block, std::size_t(n));
  ::close(fd);
  // n still holds the last ReadSome result: 0 at the end of the file, negative on an error. The
  // test follows the close, so this throw leaves no descriptor open.
  if (n < 0) throw UsageError{TR_TEXT("Cli", "no puedo leer %1"), {path}};
  return text;
}

int RunSynthPartials(const Arguments& args) {
  Session session(args);
  ProgramState& state = session.state;
  BeginSynthesis(state, args);
  SynthEnvelope& envelope = state.envelope;
  if (auto times = args.get("envelope")) {
    // The order here is the order of A,C,P,S,R on the command line: "10,20,50,300,40" sets attack
    // 10 ms, decay 20 ms, decay percent 50, sustain 300 ms and release 40 ms.
    std::int32_t* fields[] = {&envelope.attackMs, &envelope.decayMs, &envelope.decayPercent, &envelope.sustainMs,
                              &envelope.releaseMs};
    std::istringstream in(*times);
    std::string word;
    int k = 0;
    // k < 5 is tested before getline, so a sixth word stays in the stream for the next line to
    // find. Four words leave k at 4 and are refused by the count; six leave k at 5 and are refused
    // because getline succeeds once more.
    for (; k < 5 && std::getline(in, word, ','); ++k) *fields[k] = ParseInt(word, "--envelope");
    if (k != 5 || std::getline(in, word, ',')) throw UsageError{TR_TEXT("Cli", "--envelope necesita A,C,P,S,R")};
    // Set only when --envelope is given; without it the envelope keeps the state's own settings,
    // which are still checked below.
    envelope.uniform = false;
  }
  // The dialog's checks in its order: the times, then the grid as shown and pasted over.
  if (const int message = CheckSynthesisTimes(envelope)) return Fail(state, message);
  const std::string table = args.require("table");
  if (RefusedInput(state, table)) return 1;
  PartialGrid grid;
  FillPartialGrid(grid, state.partials);
  PastePartialGridText(grid, ReadTextFile(table));
  // A separate copy for the validation to work on. The state's own table is passed beside it as
  // the last argument, and its count is what the command prints at the end.
  PartialTable working = state.partials;
  const GridValidation check = ValidatePartialGrid(state, grid, working, state.partials);
  // The row and column locate the cell the message is about. This returns before WriteOutput, so a
  // bad table does not touch the output file.
  if (check.message != 0) {
    const int status = Fail(state, check.message);
    Print("row", std::to_string(check.row));
    Print("column", std::to_string(check.column));
    return status;
  }
  // The status is kept while the count is printed, so the count appears after a failed write too.
  const int status = WriteOutput(state, args, kSynthesisPartials);
  Print("count", std::to_string(state.partials.count));
  return status;
}

// Goes from file to view, from view to selection, and from selection to coefficients. Each stage
// needs the one before: the columns can only be checked once LoadView has set up the view.
int RunFourier(const Arguments& args) {
  if (args.positionals().size() != 1) throw UsageError{TR_TEXT("Cli", "hace falta un ARCHIVO")};
  Session session(args);
  ProgramState& state = session.state;
  if (RefusedInput(state, args.positionals()[0])) return 1;
  ScratchWorkFile copy(state);
  ResetDocument(state);
  const int read = ReadWaveFile(state, args.positionals()[0]);
  // Done before the result is tested and before the options below can throw, so none of those ways
  // out has to see to it.
  copy.Unlink();
  if (read != 0) return Fail(state, read);
  LoadView(state, ParseInt(args.require("view"), "--view"), kViewFrames);
  const int channel = ParseInt(args.require("channel"), "--channel");
  if (channel != 1 && channel != 2) throw UsageError{TR_TEXT("Cli", "--channel debe ser 1 o 2")};
  if (channel == 2 && state.document.channels != 2) throw UsageError{TR_TEXT("Cli", "el sonido tiene un solo canal")};
  // The columns as a selection in the view, checked as the command checks it.
  ViewState& view = state.view;
  // A one-channel sound uses mode 10, and --channel 2 has already been refused for it. With two
  // channels the mode is the channel number itself.
  view.selectionMode = state.document.channels == 1 ? 10 : channel;
  view.selectionAnchor = ParseInt(args.require("from"), "--from");
  view.selectionEnd = ParseInt(args.require("to"), "--to");
  // The ends may come in either order: --from 300 --to 100 passes. Both must lie from 0 to
  // viewCount - 1, so an empty view refuses every column.
  if (std::max(view.selectionAnchor, view.selectionEnd) >= view.viewCount ||
      std::min(view.selectionAnchor, view.selectionEnd) < 0)
    throw UsageError{TR_TEXT("Cli", "--from y --to deben ser columnas de la vista")};
  const FourierSelection selection = CheckFourierSelection(view);
  if (selection.message != 0) return Fail(state, selection.message);
  std::int32_t count = 0;
  // K is handed over as text, so this check both converts it and fills count; a bad value gives a
  // numbered message instead of ParseInt's usage error.
  if (const int message = CheckFourierCoefficientCount(args.require("K"), count)) return Fail(state, message);
  const auto coefficients = ComputeSelectionFourier(state, selection, count);
  const auto lines = FourierExchangeLines(state.document.sampleRate, state.document.bitsPerSample, coefficients);
  if (auto out = args.get("o")) {
    if (RefusedOutputName(state, *out)) return 1;
    const int written = WriteFourierExchangeFile(state, *out, lines);
    if (written != 0) return Fail(state, written);
    Print("result", "0");
    Print("lines", std::to_string(lines.size()));
    return 0;
  }
  // Without -o the exchange lines are printed bare, with no result key, so the output holds just
  // what the file would be given.
  for (const auto& line : lines) std::cout << line << '\n';
  return 0;
}

int RunFourierRead(const Arguments& args) {
  if (args.positionals().size() != 1) throw UsageError{TR_TEXT("Cli", "hace falta un archivo de INTERCAMBIO")};
  Session session(args);
  ProgramState& state = session.state;
  if (RefusedInput(state, args.positionals()[0])) return 1;
  std::int32_t count = 0;
  const int result = ReadFourierExchangeFile(state, args.positionals()[0], count);
  if (result != 0) return Fail(state, result);
  Print("result", "0");
  Print("formatCode", std::to_string(state.document.formatCode));
  Print("sampleRate", std::to_string(state.document.sampleRate));
  Print("bitsPerSample", std::to_string(state.document.bitsPerSample));
  Print("K", std::to_string(count));
  // Each of the K coefficients stands for two table entries, and entry 0 is not printed: K = 3
  // prints partials 1 to 6. The count is widened before it is doubled, so the product cannot
  // overflow 32-bit arithmetic on a 64-bit platform.
  for (std::size_t j = 1; j <= 2 * std::size_t(count); ++j)
    Print("partial", std::to_string(j) + ' ' + NumberText(state.partials.frequency[j]) + ' ' +
                         NumberText(state.partials.amplitude[j]));
  return 0;
}

// The empty braces, here and in the registrations below, are where a command lists options that
// take no value; these commands have none.
const Registration synthExpr{
    {"synth-expr", TR_TEXT("Cli", "--format CÓDIGO --ms N --c1 TEXTO [--c2 TEXTO] -o SALIDA"), {}, RunSynthExpr}};
const Registration synthPartials{
    {"synth-partials",
     TR_TEXT("Cli", "--format CÓDIGO --ms N [--envelope A,C,P,S,R] --table ARCHIVO -o SALIDA"),
     {},
     RunSynthPartials}};
const Registration fourier{
    {"fourier",
     TR_TEXT("Cli", "ARCHIVO --view INICIO --channel 1|2 --from COL --to COL --K N [-o INTERCAMBIO]"),
     {},
     RunFourier}};
const Registration fourierRead{{"fourier-read", TR_TEXT("Cli", "INTERCAMBIO"), {}, RunFourierRead}};

}  // namespace

}  // namespace tarvelo::cli
