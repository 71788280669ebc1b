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
// view's size in the window at first.
class ExportPictureDialog : public QDialog {
  Q_OBJECT

 public:
  ExportPictureDialog(int width, int height, QWidget* parent = nullptr);
  QLineEdit* fileName = nullptr;
  QComboBox* kind = nullptr;  // 0 PNG, 1 SVG
  QSpinBox* pictureWidth = nullptr;
  QSpinBox* pictureHeight = nullptr;
  // The name the file dialog last returned: it asked there whether to replace that file.
  QString confirmed;
};

// The rows of the client area a picture of the view shows: from the strip down to the last
// channel, without the tool bar and the status bar.
struct ViewPictureRows {
  int top = 0, height = 1;
};
ViewPictureRows PictureRowsOf(const ProgramState& state, int viewHeight);
// Writes the view as shown, scaled to the chosen size, as PNG or SVG: the window's own
// painting in both. 0, or the message shown.
int WriteViewPicture(ProgramState& state, const QString& path, bool svg, int width, int height, int viewWidth,
                     int viewHeight);
// The command: the dialog, then the picture; nothing while no sound is open or a device runs.
void ExportPictureCommand(ProgramState& state, QWidget* parent, int viewWidth, int viewHeight);

}  // namespace tarvelo::gui
