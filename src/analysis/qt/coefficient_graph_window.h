#pragma once

#include <QDialog>
#include <cstdint>
#include <QWidget>

#include "platform/catalogue.h"

class QAction;
class QLineEdit;
class QMenuBar;
class QPainter;
class QPushButton;

namespace tarvelo {
struct PartialTable;
struct ProgramState;
}  // namespace tarvelo

namespace tarvelo::gui {

// The spectrum of a partials table in a 521 x 315 client: titles, the dotted grid with its
// labels (numbers in the language), the frame and one red bar per frequency (sine/cosine
// pairs merged), unclipped.
void PaintCoefficientGraph(QPainter& painter, const PartialTable& table, double maxX, double maxY,
                           Language language = Language::Spanish);

// "Opciones de presentación de la gráfica": the two axis maxima. Created once, so the texts
// typed stay for the next time.
class TFormOpcionesPresentacionGrafica : public QDialog {
  Q_OBJECT

 public:
  explicit TFormOpcionesPresentacionGrafica(ProgramState& state, QWidget* parent = nullptr);

  QLineEdit* EditValorMaximY = nullptr;
  QLineEdit* EditValorMaximX = nullptr;
  QPushButton* BitBtnOK = nullptr;
  QPushButton* BitBtnCancel = nullptr;
  // Set only by "Aceptar" after its checks; the caller clears it before showing the dialog.
  bool accepted = false;
  std::int32_t maxY = 50, maxX = 5000;  // the values of the last accepted check

  void accept() override;

 private:
  ProgramState& state_;
};

// The client area of the graph window, white, painted from the table it is given.
class CoefficientGraphArea : public QWidget {
  Q_OBJECT

 public:
  CoefficientGraphArea(ProgramState& state, QWidget* parent);
  void SetTable(const PartialTable* table) { table_ = table; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ProgramState& state_;
  const PartialTable* table_ = nullptr;
};

// "Gráfica coeficentes de Fourier": the validated partials as bars, with a copy of the
// picture to the clipboard and the axis options.
class TFormGraficaCoefcientesDeFourier : public QDialog {
  Q_OBJECT

 public:
  explicit TFormGraficaCoefcientesDeFourier(ProgramState& state, QWidget* parent = nullptr);

  // Shows the window modally over table, which must outlive the call.
  void ShowModal(const PartialTable& table);

  // The menu items.
  void MenuCopiarClick();
  void MenuOpcionesClick();
  // Fits both axes to the bars shown; the options dialog keeps its texts.
  void MenuAjustarClick();

  CoefficientGraphArea* Area() const { return area_; }
  QAction* MenuImprimir = nullptr;  // never shown, does nothing
  QAction* MenuCopiar = nullptr;
  QAction* MenuOpciones = nullptr;
  QAction* MenuAjustar = nullptr;
  QAction* MenuVolver = nullptr;
  TFormOpcionesPresentacionGrafica* OptionsDialog() const { return options_; }

 private:
  ProgramState& state_;
  QMenuBar* menu_ = nullptr;
  CoefficientGraphArea* area_ = nullptr;
  TFormOpcionesPresentacionGrafica* options_ = nullptr;
  const PartialTable* table_ = nullptr;  // while shown
};

}  // namespace tarvelo::gui
