/*
 * Runs the synthesis of a new sound from partials: save question, dialog, then writer. Each step
 * can stop the ones after it, and accept has put the settings into the state before the writer
 * starts.
 */
#include "synth/qt/partial_synthesis_flow.h"

#include <QWidget>

#include "files/file_commands.h"
#include "program/program_state.h"
#include "synth/expression_synthesis_flow.h"
#include "synth/qt/partials_table_dialog.h"
#include "synth/synthesis_writer.h"

namespace tarvelo::gui {

TFormTaulaDobleEntrada& PartialsDialog(ProgramState& state, QWidget* window) {
  // The window's child list is the only record of the dialog, so no pointer is kept and each
  // window has its own.
  if (auto* dialog = window->findChild<TFormTaulaDobleEntrada*>(QString(), Qt::FindDirectChildrenOnly))
    return *dialog;
  return *new TFormTaulaDobleEntrada(state, window);
}

bool SynthesizePartials(ProgramState& state, QWidget* window, FileDialogs& dialogs) {
  if (!SaveIfModified(state, dialogs)) return false;
  TFormTaulaDobleEntrada& dialog = PartialsDialog(state, window);
  dialog.ShowModal();
  if (!dialog.accepted) return false;

  SynthesizeNewSound(state, kSynthesisPartials);  // the writer reports its own failures
  dialog.accepted = false;
  return true;
}

}  // namespace tarvelo::gui
