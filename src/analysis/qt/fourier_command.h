#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace tarvelo {
class FileDialogs;
struct FourierSelection;
struct ProgramState;
}  // namespace tarvelo

namespace tarvelo::gui {

class TFormNumeroCoeficientesDeFourier;

// Starts a process without a shell; whether it started is not looked at.
using ProcessStarter = std::function<void(const QString& program, const QStringList& arguments)>;

// The count dialog of this window, made the first time it is asked for and kept.
TFormNumeroCoeficientesDeFourier& FourierCountDialog(ProgramState& state, QWidget* window);

// "Cálculo coeficientes de Fourier": the selection's checks (2521, 2522), the count dialog,
// the K harmonics of the selected view columns written to ~FOUCOE.TMP in the program
// directory (2035 when it cannot be written) and this program's own executable started on
// it with that single argument. The sound, selection and view stay as they were.
void RunFourierAnalysis(ProgramState& state, QWidget* window, const ProcessStarter& start);

// What the command does once the count was accepted: the coefficients of the selection,
// the exchange file, the second process, under the hourglass.
void AnalyseAndStartSecondInstance(ProgramState& state, const FourierSelection& selection,
                                   const ProcessStarter& start);

// The start-up of a second instance: reads the exchange file, runs the partial synthesis
// flow on it and then deletes the file, whatever the flow did. False (the instance ends
// without its message loop) when the file could not be read (2036, the file left in place)
// or the flow stopped before writing.
bool ResynthesizeFourierExchange(ProgramState& state, QWidget* window, FileDialogs& dialogs);

}  // namespace tarvelo::gui
