#pragma once

#include <cstdint>
#include <memory>

#include "program/host.h"

namespace tarvelo::gui {

class TFormPrincipal;
class WindowServices;

// The engine's host in the window program: status lines in the window's labels, boxes
// through the window services, repaint, caption and command enabling on the main window.
// Calls before the window is attached (the state's first reset) change nothing visible.
class QtHost : public Host {
 public:
  explicit QtHost(WindowServices& services) : services_(services) {}
  void Attach(TFormPrincipal* window) { window_ = window; }

  void SetStatusLine(int line, std::string_view text) override;
  BoxAnswer ShowBox(BoxKind kind, std::string_view title, std::string_view text) override;
  // Lets the window paint and show progress, and takes Escape or a left click in the main
  // window as the abort; every other user input in between is dropped, so no command runs
  // inside another.
  bool PollAbort() override;
  void SetWaitCursor(bool on) override;
  void Repaint() override;
  void EnableCommands() override;
  void SetCaption(std::string_view text) override;
  std::string Caption() const override;
  // The system's devices through Qt Multimedia, unless SetWaveDevices put others in place.
  WaveAudio* WaveDevices() override;
  // Queued to the main window, whose handler gives it to the engine from the event loop.
  void PostWaveNotice(WaveNotice notice) override;
  void LiveInputChanged() override;
  void SetWaveDevices(WaveAudio* devices) { waveDevices_ = devices; }

 private:
  // The poll's slow path: the event loop with the input filter.
  [[gnu::noinline]] bool PollEvents();

  WindowServices& services_;
  TFormPrincipal* window_ = nullptr;
  WaveAudio* waveDevices_ = nullptr;
  std::unique_ptr<WaveAudio> systemDevices_;
  bool waitCursor_ = false;
  std::int64_t lastEventsMs_ = INT64_MIN / 2;  // the event loop's last run; long ago at first
};

}  // namespace tarvelo::gui
