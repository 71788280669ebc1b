#pragma once

#include <QWidget>
#include <optional>

#include "analysis/analysis_frames.h"
#include "analysis/spectrum.h"
#include "analysis/spectrum_view.h"
#include "platform/catalogue.h"

class QAction;
class QComboBox;
class QLabel;
class QMenuBar;

namespace tarvelo {
struct ProgramState;
}

namespace tarvelo::gui {

// The plot of "Espectro": grid, curve and marked peaks; the pointer's read-out goes to the
// window's status line.
class SpectrumPlotArea : public QWidget {
  Q_OBJECT

 public:
  // language: of the pointer's read-out and the peaks' labels.
  SpectrumPlotArea(QWidget* parent, Language language);
  void SetSpectrum(const Spectrum* spectrum, const std::vector<SpectrumPeak>* peaks, bool logFrequency, bool decibels);
  SpectrumPlot Plot() const;

 Q_SIGNALS:
  void PointerMoved(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  const Spectrum* spectrum_ = nullptr;
  const std::vector<SpectrumPeak>* peaks_ = nullptr;
  bool logFrequency_ = false;
  bool decibels_ = true;
  Language language_;
};

// "Espectro": the magnitude spectrum of the view's selection (or of the whole view) in a
// window of its own, with its window function, transform size, level and frequency scales,
// the peaks named as notes, and copies of the picture and of the values.
class SpectrumWindow : public QWidget {
  Q_OBJECT

 public:
  SpectrumWindow(ProgramState& state, QWidget* parent);

  // Takes the current selection (or view) of the sound and shows its spectrum; a stretch
  // too short gives notice 2172 and leaves the window as it was.
  void ShowStretch();

  QComboBox* ComboBoxVentana = nullptr;
  QComboBox* ComboBoxTamano = nullptr;  // 0: "Longitud de la selección", then 256 .. 65536
  QComboBox* ComboBoxAmplitud = nullptr;
  QComboBox* ComboBoxFrecuencia = nullptr;
  QLabel* LabelEstado = nullptr;
  QAction* MenuCopiar = nullptr;
  QAction* MenuCopiarValores = nullptr;
  QAction* MenuExportar = nullptr;
  QAction* MenuVolver = nullptr;
  SpectrumPlotArea* Area() const { return area_; }
  const Spectrum& CurrentSpectrum() const { return spectrum_; }
  const std::vector<SpectrumPeak>& Peaks() const { return peaks_; }

  void MenuCopiarClick();
  void MenuCopiarValoresClick();
  void MenuExportarClick();
  // The picture into path: SVG for a name ending in ".svg", else PNG. 0 or 2171.
  int ExportPicture(const QString& path);

 private:
  void Recompute();

  ProgramState& state_;
  QMenuBar* menu_ = nullptr;
  SpectrumPlotArea* area_ = nullptr;
  SharedAnalysisFrames source_;
  SpectrumStretch stretch_;
  Spectrum spectrum_;
  std::vector<SpectrumPeak> peaks_;
};

}  // namespace tarvelo::gui
