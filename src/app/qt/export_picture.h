#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace tarvelo {
struct ProgramState;
}

namespace tarvelo::gui {

// "Exportar imagen": the file, its kind (PNG or SVG) and the picture's size in pixels, the
// window's view size at first.
class ExportPictureDialog : public QDialog {
  Q_OBJECT

 public:
  ExportPictureDialog(int width, int height, QWidget* parent = nullptr);
  QLineEdit* fileName = nullptr;
  QComboBox* kind = nullptr;  // 0 PNG, 1 SVG
  QSpinBox* pictureWidth = nullptr;
  QSpinBox* pictureHeight = nullptr;
};

// Writes the view as shown at the chosen size: PNG from the view's own painting, scaled
// onto the picture; SVG from the shared waveform geometry with the level and zero lines
// the window shows. 0, or the message shown.
int WriteViewPicture(ProgramState& state, const QString& path, bool svg, int width, int height, int viewWidth,
                     int viewHeight);
// The command: the dialog, then the picture; nothing while no sound is open or a device runs.
void ExportPictureCommand(ProgramState& state, QWidget* parent, int viewWidth, int viewHeight);

}  // namespace tarvelo::gui
