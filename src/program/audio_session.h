#pragma once

namespace tarvelo {

// The wave devices and their flags, shared by playback and recording.
struct AudioSession {
  bool playbackOpen = false;   // the output device handle is non-null
  bool recordingOpen = false;  // the input device handle is non-null
  bool deviceClosed = false;
  bool stopRequested = false;
};

}  // namespace tarvelo
