#include "document/open_sound_file.h"

#include "program/program_state.h"
#include "document/document.h"
#include "document/wave_reader.h"

namespace tarvelo {

std::string WindowCaption(const ProgramState& state, const std::string& path) {
  std::string caption = MessageText(state, kMessageCaption) + " - " + AboutCaption();
  return path.empty() ? caption : path + " - " + caption;
}

void OpenSoundFile(ProgramState& state, const std::string& name) {
  const std::string path = name;  // callers may pass documentName, which the reset clears
  ResetDocument(state);
  state.host->Repaint();
  state.host->SetStatusLine(1, MessageText(state, kMessageOpening));
  state.host->SetStatusLine(2, "");
  const int result = ReadWaveFile(state, path);
  state.host->SetStatusLine(1, "");
  state.host->SetStatusLine(2, "");
  if (result != 0) {
    // The commands and the caption follow what is open now, not what was shown before (a file
    // that was open, or one a producer's reset left in the caption): usually nothing, as after
    // "&Nuevo"; a file with an empty data chunk (2017) stays open under its name.
    state.host->EnableCommands();
    const bool named = state.document.isOpen && state.document.documentName != state.workFile.path;
    state.host->SetCaption(WindowCaption(state, named ? state.document.documentName : ""));
    ReportError(state, result);
    return;
  }
  state.host->Repaint();
  // A file shown through its converted copy says so, and what was converted.
  if (!state.document.convertedFrom.empty()) {
    state.host->SetStatusLine(1, MessageText(state, kMessageConverted));
    state.host->SetStatusLine(2, state.document.convertedFrom);
  }
  if (state.document.documentName != state.workFile.path)
    state.host->SetCaption(WindowCaption(state, state.document.documentName));
}

}  // namespace tarvelo
