#include "view/qt/view_commands.h"

#include <QLineEdit>
#include <QRadioButton>

#include "program/program_state.h"
#include "document/number_text.h"
#include "view/go_to_sample.h"
#include "view/qt/go_to_sample_dialog.h"
#include "view/qt/presentation_options_dialog.h"

namespace tarvelo::gui {

namespace {

bool Busy(const ProgramState& state) { return IsAudioBusy(state); }

}  // namespace

void GoToSampleCommand(ProgramState& state, QWidget* parent) {
  if (Busy(state) || !state.document.isOpen) return;
  TFormIrAMuestra dialog(state, parent);
  dialog.EditEditPosicioInicial->setText(QString::fromStdString(NumberText(state.view.viewStart)));
  dialog.RadioButtonMuestras->setChecked(true);
  dialog.accepted = false;
  dialog.exec();
  if (dialog.accepted) ShowViewAfterGoTo(state);
}

bool PresentationOptionsCommand(ProgramState& state, QWidget* parent) {
  if (Busy(state)) return false;
  TFormOpcionesDePresentacion dialog(parent);
  dialog.SetOptions(CurrentPresentationOptions(state.view));
  if (dialog.exec() != QDialog::Accepted) return false;
  ApplyPresentationOptions(state.view, dialog.Options());
  state.host->Repaint();
  return true;
}

}  // namespace tarvelo::gui
