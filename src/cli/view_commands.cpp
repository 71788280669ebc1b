// tarvelo-cli note and readout: the nearest note of a frequency, and the two status lines
// the window shows for a selection of a sound's view.
#include <iostream>

#include "cli/cli.h"
#include "document/document.h"
#include "document/wave_reader.h"
#include "view/note_text.h"
#include "view/readout.h"
#include "program/message_table.h"

namespace tarvelo::cli {

namespace {

int RunNote(const Arguments& args) {
  if (args.positionals().empty()) throw UsageError{TR_TEXT("Cli", "hace falta al menos una frecuencia F")};
  for (const auto& word : args.positionals()) std::cout << NoteText(ParseDouble(word, "F")) << '\n';
  return 0;
}

std::int32_t ViewColumnOption(const Arguments& args, const std::string& name) {
  const int column = ParseInt(args.require(name), "--" + name);
  if (column < 0 || column >= kViewFrames)
    throw UsageError{TR_TEXT("Cli", "%1 debe ser una columna de la vista, de 0 a 4095"), {"--" + name}};
  return column;
}

int RunReadout(const Arguments& args) {
  if (args.positionals().size() != 1) throw UsageError{TR_TEXT("Cli", "hace falta un ARCHIVO")};
  const int mode = ParseInt(args.require("mode"), "--mode");
  if (mode != 0 && mode != 1 && mode != 2 && mode != 10 && mode != 20)
    throw UsageError{TR_TEXT("Cli", "--mode debe ser 0, 1, 2, 10 o 20")};
  const std::int32_t anchor = ViewColumnOption(args, "anchor");
  const std::int32_t end = ViewColumnOption(args, "end");
  Session session(args);
  ProgramState& state = session.state;
  if (RefusedInput(state, args.positionals()[0])) return 1;
  ScratchWorkFile copy(state);
  ResetDocument(state);
  const int result = ReadWaveFile(state, args.positionals()[0]);
  copy.Unlink();
  if (result != 0 && result != kMessageNoSound) return Fail(state, result);
  if ((mode == 2 || mode == 20) && state.document.channels != 2)
    throw UsageError{TR_TEXT("Cli", "--mode 2 y 20 necesitan un sonido estéreo")};
  ViewState& view = state.view;
  if (auto start = args.get("view")) {
    const int first = ParseInt(*start, "--view");
    if (first < 0 || first > state.document.sampleCount)
      throw UsageError{TR_TEXT("Cli", "--view debe ser una muestra del sonido, de 0 a %1"),
                       {std::to_string(state.document.sampleCount)}};
    view.viewStart = first;
    LoadView(state, first, kViewFrames);
  }
  view.selectionMode = mode;
  view.selectionAnchor = anchor;
  view.selectionEnd = end;
  // The read-out's lines are the window's status lines as scripts read them: the same in
  // every language, so the state speaks Spanish from here on. Every message this command
  // prints has been decided by now.
  state.language = Language::Spanish;
  LoadMessageTable(state.messages, state.language);
  const auto [line1, line2] = SelectionReadout(state);
  Print("line1", line1);
  Print("line2", line2);
  return 0;
}

const Registration note{{"note", TR_TEXT("Cli", "F ..."), {}, RunNote}};
const Registration readout{
    {"readout",
     TR_TEXT("Cli", "ARCHIVO [--view INICIO] --mode 0|1|2|10|20 --anchor COLUMNA --end COLUMNA"),
     {},
     RunReadout}};

}  // namespace

}  // namespace tarvelo::cli
