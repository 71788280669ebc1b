#include "synth/qt/partial_synthesis_flow.h"

#include <QWidget>

#include "document/document.h"
#include "files/file_commands.h"
#include "program/message_table.h"
#include "program/program_state.h"
#include "synth/qt/partials_table_dialog.h"
#include "synth/synthesis_writer.h"

namespace tarvelo::gui {

namespace {

constexpr int kMessageCaption = 2505;
constexpr int kMessageSynthesizing = 2527;  // "ESC interrumpir. Sintetizando sonido"

}  // namespace

TFormTaulaDobleEntrada& PartialsDialog(ProgramState& state, QWidget* window) {
  if (auto* dialog = window->findChild<TFormTaulaDobleEntrada*>(QString(), Qt::FindDirectChildrenOnly))
    return *dialog;
  return *new TFormTaulaDobleEntrada(state, window);
}

bool SynthesizePartials(ProgramState& state, QWidget* window, FileDialogs& dialogs) {
  if (!SaveIfModified(state, dialogs)) return false;
  TFormTaulaDobleEntrada& dialog = PartialsDialog(state, window);
  dialog.ShowModal();
  if (!dialog.accepted) return false;

  ResetDocument(state);
  state.host->Repaint();
  state.host->EnableCommands();  // the old sound is closed: a failed synthesis leaves none open
  state.host->SetCaption(MessageText(state, kMessageCaption));
  state.host->SetWaitCursor(true);
  state.host->SetStatusLine(1, MessageText(state, kMessageSynthesizing));
  state.host->SetStatusLine(2, "");
  WriteSynthesis(state, kSynthesisPartials);  // reports its own failures
  state.host->SetStatusLine(1, "");
  state.host->SetWaitCursor(false);
  dialog.accepted = false;
  return true;
}

}  // namespace tarvelo::gui
