#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace tarvelo {
struct ProgramState;
}

namespace tarvelo::gui {

// Moves the play cursor 40 times a second from the device's played position while a
// playback runs, repainting only the columns it leaves and enters unless the view turned a
// page; when playback ends the view returns and the timer stops.
class PlayCursorFollower : public QObject {
 public:
  PlayCursorFollower(ProgramState& state, QWidget& view);
  void Start();
  bool Running() const { return timer_.isActive(); }
  void Tick();

 private:
  void UpdateColumns();

  ProgramState& state_;
  QWidget& view_;
  QTimer timer_;
  int lastColumn_ = -1, lastStripColumn_ = -1;
};

}  // namespace tarvelo::gui
