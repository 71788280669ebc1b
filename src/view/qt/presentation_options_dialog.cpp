#include "view/qt/presentation_options_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "platform/qt/dialog_frame.h"

namespace tarvelo::gui {

namespace {

QCheckBox* MakeBox(const char* name, const QString& caption, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  QFont font = box->font();
  font.setBold(true);
  box->setFont(font);
  return box;
}

}  // namespace

TFormOpcionesDePresentacion::TFormOpcionesDePresentacion(QWidget* parent) : QDialog(parent) {
  setObjectName("TFormOpcionesDePresentacion");
  setWindowTitle(tr("Opciones de presentación"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  setFixedSize(420, 337);

  auto* panel = new QFrame(this);
  panel->setObjectName("Panel1");
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  CheckBoxHerramientas = MakeBox("CheckBoxHerramientas", tr("Herramientas"), panel);
  CheckBoxResumen = MakeBox("CheckBoxResumen", tr("Resumen"), panel);
  CheckBoxBarraDEEstado = MakeBox("CheckBoxBarraDEEstado", tr("Barra de estado"), panel);
  CheckBoxNivelCero = MakeBox("CheckBoxNivelCero", tr("Nivel cero"), panel);
  CheckBoxRatllesVerticals = MakeBox("CheckBoxRatllesVerticals", tr("Líneas &verticales"), panel);
  CheckBoxRatllesHoritzontals =
      MakeBox("CheckBoxRatllesHoritzontals", tr("Líneas horizontales"), panel);
  const std::pair<QCheckBox*, QString> tips[] = {
      {CheckBoxHerramientas, tr("La barra de botones de arriba")},
      {CheckBoxResumen, tr("La franja con todo el sonido, sobre los canales")},
      {CheckBoxBarraDEEstado, tr("Las dos líneas de lecturas de abajo")},
      {CheckBoxNivelCero, tr("La línea del valor 0 de cada canal")},
      {CheckBoxRatllesVerticals, tr("Líneas punteadas en los bordes de los canales (Alt+V)")},
      {CheckBoxRatllesHoritzontals, tr("Líneas punteadas a cuartos de la escala")},
  };
  for (const auto& [box, tip] : tips) box->setToolTip(tip);
  auto* grid = new QGridLayout(panel);
  grid->addWidget(CheckBoxHerramientas, 0, 0);
  grid->addWidget(CheckBoxResumen, 1, 0);
  grid->addWidget(CheckBoxBarraDEEstado, 2, 0);
  grid->addWidget(CheckBoxNivelCero, 0, 1);
  grid->addWidget(CheckBoxRatllesVerticals, 1, 1);
  grid->addWidget(CheckBoxRatllesHoritzontals, 2, 1);

  BitBtnAceptar = MakeOkButton(*this, "BitBtnAceptar");
  BitBtnCancelar = MakeCancelButton(*this, "BitBtnCancelar");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtnAceptar);
  buttons->addWidget(BitBtnCancelar);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel, 1);
  layout->addLayout(buttons);

  // Centred on the screen, not on the main window.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect free = screen->availableGeometry();
    move(free.center() - QPoint(width() / 2, height() / 2));
  }
}

void TFormOpcionesDePresentacion::SetOptions(const PresentationOptions& options) {
  CheckBoxHerramientas->setChecked(options.toolBar);
  CheckBoxResumen->setChecked(options.summary);
  CheckBoxBarraDEEstado->setChecked(options.statusBar);
  CheckBoxNivelCero->setChecked(options.zeroLevel);
  CheckBoxRatllesVerticals->setChecked(options.verticalLines);
  CheckBoxRatllesHoritzontals->setChecked(options.horizontalLines);
}

PresentationOptions TFormOpcionesDePresentacion::Options() const {
  return {CheckBoxHerramientas->isChecked(),     CheckBoxResumen->isChecked(),
          CheckBoxBarraDEEstado->isChecked(),    CheckBoxNivelCero->isChecked(),
          CheckBoxRatllesVerticals->isChecked(), CheckBoxRatllesHoritzontals->isChecked()};
}

}  // namespace tarvelo::gui
