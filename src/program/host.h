#pragma once

#include <string>
#include <string_view>

#include "platform/message_box.h"
#include "platform/wave_audio.h"

namespace tarvelo {

// What the engine needs of whatever shows it: the window, the command-line tool or a test.
// Every call comes from the one thread that runs the engine.
class Host {
 public:
  virtual ~Host() = default;

  // line 1 is LabelStringPerStatusBar, line 2 LabelStringPerStatusBar2.
  virtual void SetStatusLine(int line, std::string_view text) = 0;
  // A modal box; a box closed without a button answers Cancel.
  virtual BoxAnswer ShowBox(BoxKind kind, std::string_view title, std::string_view text) = 0;
  // Removes one pending Escape key press or left button press aimed at the main window, if
  // there is one, without dispatching it; true when it found one.
  virtual bool PollAbort() { return false; }
  // Hourglass while a long task runs, the default cursor again afterwards.
  virtual void SetWaitCursor(bool) {}
  // The document changed: repaint the view.
  virtual void Repaint() {}
  // The open state changed: recompute which commands are enabled.
  virtual void EnableCommands() {}
  virtual void SetCaption(std::string_view) {}
  // The caption shown now, so that Undo can show it again.
  virtual std::string Caption() const { return {}; }
  // The application title shown on notice boxes.
  virtual std::string ApplicationTitle() const { return "Tarvelo"; }
  // The wave-audio devices; null when there are none, and every open then fails.
  virtual WaveAudio* WaveDevices() { return nullptr; }
  // A device's notice, queued: the host hands it to the engine (OnWaveNotice) later, from
  // the engine's thread, in the order posted.
  virtual void PostWaveNotice(WaveNotice) {}
  // The listening input started, stopped or brought new sound: the live panel shows it.
  virtual void LiveInputChanged() {}
};

}  // namespace tarvelo
