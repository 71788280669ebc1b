#include "audio/qt/play_cursor_follower.h"

#include <QRegion>
#include <QWidget>

#include "audio/playback.h"
#include "program/program_state.h"
#include "view/layout.h"
#include "view/qt/paint_view.h"
#include "view/view_zoom.h"

namespace tarvelo::gui {

namespace {
constexpr int kTickMilliseconds = 25;
}

PlayCursorFollower::PlayCursorFollower(ProgramState& state, QWidget& view) : QObject(&view), state_(state), view_(view) {
  timer_.setInterval(kTickMilliseconds);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

void PlayCursorFollower::Start() {
  if (timer_.isActive()) return;
  lastColumn_ = lastStripColumn_ = -1;
  timer_.start();
  Tick();
}

void PlayCursorFollower::Tick() {
  // The cursor stands for the whole tick until the next: it shows the frame heard half a
  // tick from now, so that it is never more than half a tick away from what is heard.
  const std::int64_t frame = PlayingFrame(state_, std::int64_t(state_.document.sampleRate) * kTickMilliseconds / 2000);
  if (frame < 0 && !state_.audio.playbackDevice) {
    timer_.stop();
    EndPlayCursor(state_);
    return;
  }
  if (frame < 0) return;  // the device cannot tell yet
  if (FollowPlayCursor(state_, frame, view_.width())) {
    lastColumn_ = lastStripColumn_ = -1;
    view_.update();
    return;
  }
  UpdateColumns();
}

void PlayCursorFollower::UpdateColumns() {
  const PlayCursorColumns at = PlayCursorAt(state_, view_.width());
  if (at.view == lastColumn_ && at.strip == lastStripColumn_) return;
  QRegion region;
  for (const int x : {lastColumn_, at.view}) region += QRect(x - 1, 0, 3, view_.height());
  for (const int x : {lastStripColumn_, at.strip}) region += QRect(x - 1, 0, 3, view_.height());
  lastColumn_ = at.view;
  lastStripColumn_ = at.strip;
  view_.update(region);
}

}  // namespace tarvelo::gui
