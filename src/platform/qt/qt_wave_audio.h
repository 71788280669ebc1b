#pragma once

#include "platform/wave_audio.h"

namespace tarvelo::gui {

// The default output and input of the system through Qt Multimedia (on Linux the sound
// server, spoken to directly). Needs a running Qt event loop on the thread that opens the
// devices; every notice is posted from that thread.
class QtWaveAudio : public WaveAudio {
 public:
  std::unique_ptr<WaveOutput> OpenOutput(const PcmFormat& format, WaveNoticePost post) override;
  std::unique_ptr<WaveInput> OpenInput(const PcmFormat& format, WaveNoticePost post) override;

  // Times an output ran dry while sound was still to come, over every device opened here.
  int underruns() const { return underruns_; }

 private:
  int underruns_ = 0;
};

}  // namespace tarvelo::gui
