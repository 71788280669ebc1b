#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QComboBox;
class QTimer;

namespace tarvelo {
struct ProgramState;
}

namespace tarvelo::gui {

// "Entrada en directo": the level of each channel (peak, RMS and a clip mark), an
// oscilloscope triggered at a rising zero crossing and the frequency with its note and
// cents, drawn from the live analysis while the input is heard. A window of its own beside
// the main window; closing it ends the listening.
class LiveInputPanel : public QWidget {
  Q_OBJECT

 public:
  LiveInputPanel(ProgramState& state, QWidget* parent);

  // New input or a change of state: repainted soon, at most once per frame interval.
  void InputChanged();
  // The oscilloscope's span in milliseconds (20, 30 or 50).
  int ScopeMilliseconds() const;
  // Frames painted so far, for tests and benchmarks.
  long long paints() const { return paints_; }
  // What a screen reader is told of the reading (the panel's description after its own):
  // the note heard with its frequency, renewed when the note changes and at most once a
  // second, so that it can be spoken without chattering.
  QString SpokenReading() const { return spoken_; }

 Q_SIGNALS:
  void closedByUser();

 protected:
  void paintEvent(QPaintEvent*) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  ProgramState& state_;
  QComboBox* scopeSpan_ = nullptr;
  QTimer* pending_ = nullptr;
  QElapsedTimer sinceLastPaint_;
  long long paints_ = 0;
  void Speak(const QString& key, const QString& reading);
  QString baseDescription_;
  QString spokenKey_, spoken_;
  QElapsedTimer sinceSpoken_;
};

}  // namespace tarvelo::gui
