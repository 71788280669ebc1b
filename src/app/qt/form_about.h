#pragma once

#include <QDialog>

class QLabel;

namespace tarvelo::gui {

// The About box: a picture of a tuning fork and its waveform with the version label;
// a click anywhere on it closes the box.
class TFormAbout : public QDialog {
  Q_OBJECT

 public:
  explicit TFormAbout(QWidget* parent = nullptr);
  // Shows the box modally, centred on the screen.
  void ShowModal();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* versionLabel_;
};

}  // namespace tarvelo::gui
