/*
 * Carries a Fourier analysis from one instance of the program to a second through an exchange
 * file. The first instance checks the selection, asks for the number of harmonics, writes the
 * coefficients and starts its own executable with the file's name. The second reads the file,
 * synthesizes from it and deletes it. The count dialog leaves its result in
 * state.fourierCoefficientCount, which the analysis then reads.
 */
#include "analysis/qt/fourier_command.h"

#include <QCoreApplication>
#include <QWidget>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "analysis/fourier.h"
#include "analysis/qt/fourier_count_dialog.h"
#include "document/document.h"
#include "program/message_table.h"
#include "program/program_state.h"
#include "synth/qt/partial_synthesis_flow.h"

namespace tarvelo::gui {

// The window's direct children serve as the store: the dialog is found there by type, and the
// window deletes it.
TFormNumeroCoeficientesDeFourier& FourierCountDialog(ProgramState& state, QWidget* window) {
  if (auto* dialog = window->findChild<TFormNumeroCoeficientesDeFourier*>(QString(), Qt::FindDirectChildrenOnly))
    return *dialog;
  return *new TFormNumeroCoeficientesDeFourier(state, window);
}

void RunFourierAnalysis(ProgramState& state, QWidget* window, const ProcessStarter& start) {
  const SoundDocument& doc = state.document;
  if (!doc.isOpen) return;
  const FourierSelection selection = CheckFourierSelection(state.view);
  if (selection.message != 0) {
    ShowNotice(state, selection.message);
    return;
  }
  TFormNumeroCoeficientesDeFourier& dialog = FourierCountDialog(state, window);
  // Cleared because the dialog is kept between runs and would still hold the last answer.
  dialog.accepted = false;
  dialog.exec();
  if (!dialog.accepted) return;

  AnalyseAndStartSecondInstance(state, selection, start);
}

void AnalyseAndStartSecondInstance(ProgramState& state, const FourierSelection& selection,
                                   const ProcessStarter& start) {
  const SoundDocument& doc = state.document;
  state.host->SetWaitCursor(true);
  const auto coefficients = ComputeSelectionFourier(state, selection, state.fourierCoefficientCount);
  const auto lines = FourierExchangeLines(doc.sampleRate, doc.bitsPerSample, coefficients);
  // The file must be complete before the second process starts. If writing fails, none is started,
  // and the wait cursor is taken down here too.
  if (WriteFourierExchangeFile(state, FourierExchangePath(state), lines) != 0) {
    state.host->SetWaitCursor(false);
    return;
  }
  // The second instance finds the same program directory: the executable's own, or
  // TARVELO_DIR, which it inherits with the rest of the environment.
  start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kFourierExchangeName)});
  state.host->SetWaitCursor(false);
}

bool ResynthesizeFourierExchange(ProgramState& state, QWidget* window, FileDialogs& dialogs) {
  const std::string path = FourierExchangePath(state);
  // A failed read returns before the deletion below.
  if (ReadFourierExchangeFile(state, path, state.fourierCoefficientCount) != 0) return false;
  const bool made = SynthesizePartials(state, window, dialogs);
  const FolderEntry entry = WorkingEntry(state, path);
  ::unlinkat(entry.folderFd, entry.name.c_str(), 0);
  return made;
}

}  // namespace tarvelo::gui
