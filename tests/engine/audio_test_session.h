#pragma once

// A sound session whose host owns scripted wave devices, with helpers that hand the
// posted notices to the engine as the window's message loop would.
#include <string>

#include "audio/playback.h"
#include "audio/recording.h"
#include "engine/selection_test_sound.h"
#include "support/tools/scripted_wave_audio.h"

namespace tarvelo::test {

struct AudioTestSession : SoundSession {
  AudioTestSession() {
    host.waveAudio = &audio;
    state.workFile.path = dir.file("~ZARP001.TMP");
  }
  // A device still open closes before the scripted devices go (they are destroyed first).
  ~AudioTestSession() {
    state.audio.playbackDevice.reset();
    state.audio.recordingDevice.reset();
  }

  // Hands every posted notice to the engine, in order; returns how many.
  int Deliver() {
    int n = 0;
    while (!host.waveNotices.empty()) {
      const WaveNotice notice = host.waveNotices.front();
      host.waveNotices.pop_front();
      OnWaveNotice(state, notice);
      ++n;
    }
    return n;
  }

  // Lets the output play buffer after buffer until nothing is queued.
  void PlayToEnd() {
    for (int guard = 0; guard < 100000 && audio.PlayNextBuffer(); ++guard) Deliver();
    Deliver();
  }

  int BoxCount(int message) const {
    int n = 0;
    // A notice box puts a heading before the message.
    const std::string& text = MessageText(state, message);
    for (const auto& b : host.boxes)
      n += b.text.size() >= text.size() && b.text.compare(b.text.size() - text.size(), text.size(), text) == 0;
    return n;
  }

  TempDir dir;
  ScriptedWaveAudio audio;
};

// Frame n of channel c as a recognisable sample: the byte pattern tells which bytes played.
inline SampleFunction Ramp() {
  return [](std::int32_t n, int c) { return std::int32_t((n * 3 + c * 17) % 200) - 100; };
}

}  // namespace tarvelo::test
