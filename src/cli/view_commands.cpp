// tarvelo-cli note and readout: the nearest note of a frequency, and the two status lines
// the window shows for a selection of a sound's view.
#include <iostream>

#include "cli/cli.h"
#include "document/document.h"
#include "document/wave_reader.h"
#include "view/note_text.h"
#include "view/readout.h"

namespace tarvelo::cli {

namespace {

int RunNote(const Arguments& args) {
  if (args.positionals().empty()) throw UsageError{"at least one frequency F is needed"};
  for (const auto& word : args.positionals()) std::cout << NoteText(ParseDouble(word, "F")) << '\n';
  return 0;
}

std::int32_t ViewColumnOption(const Arguments& args, const std::string& name) {
  const int column = ParseInt(args.require(name), "--" + name);
  if (column < 0 || column >= kViewFrames) throw UsageError{"--" + name + " must be a view column, 0 to 4095"};
  return column;
}

int RunReadout(const Arguments& args) {
  if (args.positionals().size() != 1) throw UsageError{"one FILE is needed"};
  const int mode = ParseInt(args.require("mode"), "--mode");
  if (mode != 0 && mode != 1 && mode != 2 && mode != 10 && mode != 20)
    throw UsageError{"--mode must be 0, 1, 2, 10 or 20"};
  const std::int32_t anchor = ViewColumnOption(args, "anchor");
  const std::int32_t end = ViewColumnOption(args, "end");
  Session session;
  ProgramState& state = session.state;
  if (RefusedInput(state, args.positionals()[0])) return 1;
  ScratchWorkFile copy(state);
  ResetDocument(state);
  const int result = ReadWaveFile(state, args.positionals()[0]);
  copy.Unlink();
  if (result != 0 && result != kMessageNoSound) return Fail(state, result);
  if ((mode == 2 || mode == 20) && state.document.channels != 2)
    throw UsageError{"--mode 2 and 20 need a stereo sound"};
  ViewState& view = state.view;
  if (auto start = args.get("view")) {
    const int first = ParseInt(*start, "--view");
    if (first < 0 || first > state.document.sampleCount)
      throw UsageError{"--view must be a frame of the sound, 0 to " + std::to_string(state.document.sampleCount)};
    view.viewStart = first;
    LoadView(state, first, kViewFrames);
  }
  view.selectionMode = mode;
  view.selectionAnchor = anchor;
  view.selectionEnd = end;
  const auto [line1, line2] = SelectionReadout(state);
  Print("line1", line1);
  Print("line2", line2);
  return 0;
}

const Registration note{{"note", "F ...", {}, RunNote}};
const Registration readout{
    {"readout", "FILE [--view START] --mode 0|1|2|10|20 --anchor COLUMN --end COLUMN", {}, RunReadout}};

}  // namespace

}  // namespace tarvelo::cli
