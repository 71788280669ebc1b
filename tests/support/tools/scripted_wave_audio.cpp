/*
 * Simulates one output and one input device whose progress is driven entirely by the test. The
 * device objects hold no queues: they work on the deques, flags and logs of the ScriptedWaveAudio
 * that opened them, which must therefore outlive them. Program calls enter through the devices and
 * are logged in calls; the test then moves buffers with PlayNextBuffer and Capture, which post the
 * notices. Queued headers are borrowed pointers and must stay valid until they leave the queue.
 */
#include "support/tools/scripted_wave_audio.h"

#include <algorithm>
#include <cstring>

namespace tarvelo {

class ScriptedOutput : public WaveOutput {
 public:
  explicit ScriptedOutput(ScriptedWaveAudio& audio) : audio_(audio), playedAtOpen_(audio.played.size()) {}
  ~ScriptedOutput() override {
    // Closing drops the queued buffers without a notice; only Reset posts one for each.
    audio_.calls.push_back("close output");
    audio_.outputOpen_ = false;
    audio_.outputQueue_.clear();
  }
  void Write(WaveHeader& header) override {
    audio_.calls.push_back("write");
    audio_.writes.push_back(header.bufferLength);
    audio_.outputQueue_.push_back(&header);
  }
  void Reset() override {
    audio_.calls.push_back("reset output");
    for (std::size_t i = 0; i < audio_.outputQueue_.size(); ++i) audio_.outputPost_(WaveNotice::OutputDone);
    audio_.outputQueue_.clear();
  }
  std::int64_t PlayedBytes() const override {
    // played spans all opens, so the size at opening is subtracted. With 4000 bytes at opening,
    // 5000 now and heardOfNextBuffer at 200, the result is 1200.
    return std::int64_t(audio_.played.size() - playedAtOpen_) + audio_.heardOfNextBuffer;
  }

 private:
  ScriptedWaveAudio& audio_;
  std::size_t playedAtOpen_;
};

class ScriptedInput : public WaveInput {
 public:
  explicit ScriptedInput(ScriptedWaveAudio& audio) : audio_(audio) {}
  ~ScriptedInput() override {
    audio_.calls.push_back("close input");
    audio_.inputOpen_ = false;
    audio_.inputStarted_ = false;
    audio_.inputQueue_.clear();
  }
  void AddBuffer(WaveHeader& header) override {
    audio_.calls.push_back("add buffer");
    // A reused buffer fills from its beginning again.
    header.bytesRecorded = 0;
    audio_.inputQueue_.push_back(&header);
  }
  bool Start() override {
    audio_.calls.push_back("start input");
    audio_.inputStarted_ = true;
    return true;
  }
  void Stop() override {
    audio_.calls.push_back("stop input");
    // Only the front buffer comes back, even if nothing was recorded in it; the others stay queued
    // until Reset.
    if (audio_.inputStarted_ && !audio_.inputQueue_.empty()) {
      audio_.inputQueue_.pop_front();  // keeps its bytesRecorded
      audio_.inputPost_(WaveNotice::InputData);
    }
    audio_.inputStarted_ = false;
  }
  void Reset() override {
    audio_.calls.push_back("reset input");
    for (std::size_t i = 0; i < audio_.inputQueue_.size(); ++i) audio_.inputPost_(WaveNotice::InputData);
    audio_.inputQueue_.clear();
    audio_.inputStarted_ = false;
  }

 private:
  ScriptedWaveAudio& audio_;
};

std::unique_ptr<WaveOutput> ScriptedWaveAudio::OpenOutput(const PcmFormat& format, WaveNoticePost post) {
  calls.push_back("open output");
  // A refused open is still logged, but leaves the format and notice target of the previous open
  // unchanged.
  if (refuseOutput || outputOpen_) return nullptr;
  outputFormat = format;
  outputPost_ = std::move(post);
  outputOpen_ = true;
  return std::make_unique<ScriptedOutput>(*this);
}

std::unique_ptr<WaveInput> ScriptedWaveAudio::OpenInput(const PcmFormat& format, WaveNoticePost post) {
  calls.push_back("open input");
  if (refuseInput || inputOpen_) return nullptr;
  inputFormat = format;
  inputPost_ = std::move(post);
  inputOpen_ = true;
  return std::make_unique<ScriptedInput>(*this);
}

bool ScriptedWaveAudio::PlayNextBuffer() {
  if (outputQueue_.empty()) return false;
  WaveHeader* h = outputQueue_.front();
  outputQueue_.pop_front();
  played.insert(played.end(), h->data, h->data + h->bufferLength);
  // Posted last, so whoever handles the notice finds the buffer off the queue and its bytes
  // counted as played.
  outputPost_(WaveNotice::OutputDone);
  return true;
}

std::size_t ScriptedWaveAudio::Capture(std::span<const std::uint8_t> bytes) {
  std::size_t taken = 0;
  // With two empty 400-byte buffers, 500 bytes fill the first, post one notice and leave 100 in
  // the second; 1000 bytes would return 800. Before Start nothing is taken.
  while (inputStarted_ && taken < bytes.size() && !inputQueue_.empty()) {
    WaveHeader* h = inputQueue_.front();
    const std::size_t room = std::size_t(h->bufferLength - h->bytesRecorded);
    const std::size_t n = std::min(room, bytes.size() - taken);
    std::memcpy(h->data + h->bytesRecorded, bytes.data() + taken, n);
    h->bytesRecorded += std::int32_t(n);
    taken += n;
    if (h->bytesRecorded == h->bufferLength) {
      inputQueue_.pop_front();
      inputPost_(WaveNotice::InputData);
    }
  }
  return taken;
}

void ScriptedWaveAudio::FailOutput() {
  // The device still counts as open afterwards and keeps its queue until it is closed or reset.
  if (outputOpen_) outputPost_(WaveNotice::OutputFailed);
}

void ScriptedWaveAudio::FailInput() {
  if (inputOpen_) inputPost_(WaveNotice::InputFailed);
}

}  // namespace tarvelo
