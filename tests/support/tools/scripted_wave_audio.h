#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "platform/wave_audio.h"

namespace tarvelo {

// Wave devices that do only what a test tells them: buffers play or fill when the test
// says, and every notice is posted in the order the real services promise, so each path
// of playback and recording can be driven step by step.
class ScriptedWaveAudio : public WaveAudio {
 public:
  std::unique_ptr<WaveOutput> OpenOutput(const PcmFormat& format, WaveNoticePost post) override;
  std::unique_ptr<WaveInput> OpenInput(const PcmFormat& format, WaveNoticePost post) override;

  // Output: the oldest queued buffer has played; its bytes join played and its done notice
  // is posted. False when nothing is queued.
  bool PlayNextBuffer();
  // Input: the bytes go into the queued buffers in order; each buffer that fills posts its
  // data notice. Returns how many bytes found room.
  std::size_t Capture(std::span<const std::uint8_t> bytes);
  // The device stops working: it posts its failure notice.
  void FailOutput();
  void FailInput();

  bool outputOpen() const { return outputOpen_; }
  bool inputOpen() const { return inputOpen_; }
  std::size_t outputQueued() const { return outputQueue_.size(); }
  std::size_t inputQueued() const { return inputQueue_.size(); }

  bool refuseOutput = false;  // the next opens fail, as with no device or no server
  bool refuseInput = false;
  PcmFormat outputFormat, inputFormat;  // the format of the last open
  std::vector<std::uint8_t> played;     // every byte that played, in order
  std::int64_t heardOfNextBuffer = 0;   // bytes of the oldest queued buffer already heard
  std::vector<std::int32_t> writes;     // the length of every written buffer
  std::vector<std::string> calls;       // "open output", "write", "reset output", "close output", ...

 private:
  friend class ScriptedOutput;
  friend class ScriptedInput;
  bool outputOpen_ = false, inputOpen_ = false, inputStarted_ = false;
  WaveNoticePost outputPost_, inputPost_;
  std::deque<WaveHeader*> outputQueue_;
  std::deque<WaveHeader*> inputQueue_;
};

}  // namespace tarvelo
