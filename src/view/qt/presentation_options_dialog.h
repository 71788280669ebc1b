#pragma once

#include <QDialog>

#include "view/presentation_options.h"

class QCheckBox;
class QPushButton;

namespace tarvelo::gui {

// "Opciones de presentación": the six display options as check boxes.
class TFormOpcionesDePresentacion : public QDialog {
  Q_OBJECT

 public:
  explicit TFormOpcionesDePresentacion(QWidget* parent = nullptr);

  void SetOptions(const PresentationOptions& options);
  PresentationOptions Options() const;

  QCheckBox* CheckBoxHerramientas = nullptr;
  QCheckBox* CheckBoxResumen = nullptr;
  QCheckBox* CheckBoxBarraDEEstado = nullptr;
  QCheckBox* CheckBoxNivelCero = nullptr;
  QCheckBox* CheckBoxRatllesVerticals = nullptr;
  QCheckBox* CheckBoxRatllesHoritzontals = nullptr;
  QPushButton* BitBtnAceptar = nullptr;
  QPushButton* BitBtnCancelar = nullptr;
};

}  // namespace tarvelo::gui
