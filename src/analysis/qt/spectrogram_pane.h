#pragma once

#include <QDialog>
#include <QWidget>
#include <memory>
#include <string>

#include "analysis/pitch.h"
#include "analysis/spectrogram.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tarvelo {
struct ProgramState;
class SpectrogramTiles;
}

namespace tarvelo::gui {

// "Espectrograma": the pane under the waveform, column for column with the view, from 0 Hz
// at the bottom to the top frequency, with the colour legend, the frequency axis (in Hz or
// as note names) and, on request, the pitch line. Its tiles are computed in the background
// and kept; painting never waits for them.
class SpectrogramPane : public QWidget {
  Q_OBJECT

 public:
  SpectrogramPane(ProgramState& state, QWidget* parent);
  ~SpectrogramPane() override;

  void SetParameters(const SpectrogramParameters& parameters);
  const SpectrogramParameters& Parameters() const { return parameters_; }
  void SetShowPitch(bool show);
  void SetNoteAxis(bool notes);
  bool ShowsPitch() const { return showPitch_; }
  bool NoteAxis() const { return noteAxis_; }
  SpectrogramTiles& Tiles() { return *tiles_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // Starts over when the sound shown is another one than the tiles were made of.
  void FollowSound();
  double TopFrequency() const;

  ProgramState& state_;
  std::unique_ptr<SpectrogramTiles> tiles_;
  // A short hop: the view shows one frame per column, so that columns of 512 frames would
  // cover half the pane each.
  SpectrogramParameters parameters_{1024, 64};
  PitchParameters pitch_;
  std::string soundIdentity_;
  bool showPitch_ = false;
  bool noteAxis_ = false;
};

// "Parámetros del espectrograma": size, hop, window, top frequency and note names.
class SpectrogramParametersDialog : public QDialog {
  Q_OBJECT

 public:
  SpectrogramParametersDialog(ProgramState& state, QWidget* parent);
  // Fills the boxes from what the pane uses.
  void Load(const SpectrogramParameters& parameters, bool noteAxis);

  QComboBox* ComboBoxTamano = nullptr;
  QLineEdit* EditSalto = nullptr;
  QComboBox* ComboBoxVentana = nullptr;
  QLineEdit* EditFrecuenciaMaxima = nullptr;
  QCheckBox* CheckBoxNotas = nullptr;
  QPushButton* BitBtnOK = nullptr;
  bool accepted = false;
  SpectrogramParameters parameters;  // of the last accepted check
  bool noteAxis = false;

  void accept() override;

 private:
  ProgramState& state_;
};

}  // namespace tarvelo::gui
