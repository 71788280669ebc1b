#include "platform/qt/qt_wave_audio.h"

#include "platform/qt/qt_wave_audio_reconnect.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <vector>

namespace tarvelo::gui {

namespace {

// How often the output is topped up and its played position looked at: well inside the
// 186 ms of a transfer buffer.
constexpr int kPumpMilliseconds = 5;
// The server starts a stream only once about this much is queued.
constexpr qint64 kStartThresholdBytes = 8192;
// How long a buffer with nothing behind it waits before it is taken for the last one.
constexpr std::chrono::milliseconds kLastBufferWait{30};
constexpr std::chrono::milliseconds kStallGrace{1000};

QAudioFormat ToQtFormat(const PcmFormat& pcm) {
  QAudioFormat format;
  format.setSampleRate(pcm.sampleRate);
  format.setChannelCount(pcm.channels);
  format.setSampleFormat(pcm.bitsPerSample == 16 ? QAudioFormat::Int16 : QAudioFormat::UInt8);
  return format;
}

bool Usable(const PcmFormat& pcm) {
  return (pcm.channels == 1 || pcm.channels == 2) && (pcm.bitsPerSample == 8 || pcm.bitsPerSample == 16) &&
         pcm.sampleRate > 0;
}

bool IsFailure(QAudio::Error error) { return error == QAudio::OpenError || error == QAudio::IOError || error == QAudio::FatalError; }

// Qt 6.4 takes the first input for the default one; a device that says it is the default wins.
QAudioDevice DefaultInput() {
  for (const QAudioDevice& d : QMediaDevices::audioInputs())
    if (d.isDefault()) return d;
  return QMediaDevices::defaultAudioInput();
}

// Push mode: the bytes of each written buffer go to the sink as it has room. A buffer's
// done notice is posted once the sink has taken all of it and another buffer waits
// behind it. The last one is held until the sink reports it played (processedUSecs), so
// the end of a sound is heard whole before the owner closes the device.
class QtWaveOutput : public WaveOutput {
 public:
  QtWaveOutput(const QAudioDevice& device, const PcmFormat& pcm, WaveNoticePost post, int& underruns)
      : format_(ToQtFormat(pcm)), post_(std::move(post)), underruns_(underruns) {
    sink_ = new QAudioSink(device, format_);
    // Silence for a short sound, which the server does not start below its start threshold.
    silence_.assign(std::size_t(format_.bytesForDuration(200000)), pcm.bitsPerSample == 8 ? 0x80 : 0);
    QObject::connect(sink_, &QAudioSink::stateChanged, sink_, [this](QAudio::State state) {
      if (state == QAudio::StoppedState && IsFailure(sink_->error())) Fail();
      // Idle comes once before any sound and once after the last; any other is an underrun.
      if (closing_) return;
      if (state == QAudio::ActiveState) {
        active_ = true;
        idleAtEnd_ = false;
      } else if (state == QAudio::IdleState && active_) {
        ++idles_;
        idleAtEnd_ = held_ && queue_.empty();
      }
    });
    io_ = sink_->start();
    if (io_ == nullptr || IsFailure(sink_->error())) {
      failedAtStart_ = true;
      return;
    }
    timer_ = new QTimer(sink_);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, sink_, [this] { Pump(); });
    timer_->start(kPumpMilliseconds);
  }

  ~QtWaveOutput() override {
    if (sink_ != nullptr) {
      sink_->disconnect();
      sink_->reset();
      sink_->stop();
      delete sink_;  // and its timer
    }
  }

  bool failedAtStart() const { return failedAtStart_; }

  std::int64_t PlayedBytes() const override {
    if (sink_ == nullptr || failed_) return -1;
    return std::min<std::int64_t>(format_.bytesForDuration(sink_->processedUSecs()), streamBytes_);
  }

  void Write(WaveHeader& header) override {
    queue_.push_back({&header, 0});
    // A buffer held for want of a successor may go now: it was taken long ago.
    if (held_) {
      held_ = false;
      post_(WaveNotice::OutputDone);
    }
    Pump();
  }

  void Reset() override {
    if (!closing_) underruns_ += idles_ - (idleAtEnd_ ? 1 : 0);
    closing_ = true;
    if (sink_ != nullptr && !failed_) sink_->reset();
    io_ = nullptr;
    if (timer_ != nullptr) timer_->stop();
    const std::size_t waiting = queue_.size() + (held_ ? 1 : 0);
    queue_.clear();
    held_ = false;
    for (std::size_t i = 0; i < waiting; ++i) post_(WaveNotice::OutputDone);
  }

 private:
  struct Pending {
    WaveHeader* header;
    std::int32_t sent;
  };

  void Pump() {
    if (io_ == nullptr || failed_) return;
    while (!queue_.empty()) {
      Pending& p = queue_.front();
      const qint64 room = sink_->bytesFree();
      const std::int32_t left = p.header->bufferLength - p.sent;
      if (left > 0) {
        if (room <= 0) break;
        const qint64 n = io_->write(reinterpret_cast<const char*>(p.header->data) + p.sent, std::min<qint64>(room, left));
        if (n <= 0) break;
        p.sent += std::int32_t(n);
        streamBytes_ += n;
        if (p.sent < p.header->bufferLength) break;
      }
      queue_.pop_front();
      if (!queue_.empty()) {
        post_(WaveNotice::OutputDone);
      } else {
        held_ = true;
        heldEnd_ = streamBytes_;
        heldSince_ = std::chrono::steady_clock::now();
        // Should the played position stall, the buffer still comes back a little after
        // the time its sound needs.
        heldDeadline_ = heldSince_ + kStallGrace +
                        std::chrono::microseconds(std::max<qint64>(
                            0, format_.durationForBytes(heldEnd_) - sink_->processedUSecs()));
        paddedWithSilence_ = false;
      }
    }
    if (!held_) return;
    // The held buffer is done once everything written up to its end has been played.
    if (sink_->processedUSecs() >= format_.durationForBytes(heldEnd_) ||
        std::chrono::steady_clock::now() > heldDeadline_) {
      held_ = false;
      post_(WaveNotice::OutputDone);
      return;
    }
    // A sound that ends before the start threshold would never be heard: silence after it
    // starts the stream. Only once no further buffer came for a while, so that silence
    // never lands between two buffers of a longer sound.
    if (!paddedWithSilence_ && streamBytes_ < kStartThresholdBytes * 2 && sink_->bytesFree() > 0 &&
        std::chrono::steady_clock::now() - heldSince_ >= kLastBufferWait) {
      const qint64 n = io_->write(reinterpret_cast<const char*>(silence_.data()),
                                  std::min<qint64>(sink_->bytesFree(), qint64(silence_.size())));
      if (n > 0) streamBytes_ += n;
      paddedWithSilence_ = true;
    }
  }

  void Fail() {
    if (failed_) return;
    failed_ = true;
    io_ = nullptr;
    post_(WaveNotice::OutputFailed);
  }

  QAudioFormat format_;
  WaveNoticePost post_;
  QAudioSink* sink_ = nullptr;
  QPointer<QIODevice> io_;  // Qt deletes it when the stream fails or stops
  QTimer* timer_ = nullptr;
  std::deque<Pending> queue_;
  std::vector<std::uint8_t> silence_;
  qint64 streamBytes_ = 0;  // every byte given to the sink, silence too
  qint64 heldEnd_ = 0;      // where the held buffer ends in the stream
  std::chrono::steady_clock::time_point heldSince_, heldDeadline_;
  bool held_ = false;
  bool paddedWithSilence_ = false;
  bool failed_ = false;
  bool failedAtStart_ = false;
  bool active_ = false;
  bool closing_ = false;
  bool idleAtEnd_ = false;
  int idles_ = 0;
  int& underruns_;
};

// Push mode: whatever the source has read is copied into the queued buffers in turn; a
// buffer that fills comes back with its data notice.
class QtWaveInput : public WaveInput {
 public:
  QtWaveInput(const QAudioDevice& device, const PcmFormat& pcm, WaveNoticePost post)
      : format_(ToQtFormat(pcm)), post_(std::move(post)) {
    source_ = new QAudioSource(device, format_);
    // The server then hands over the sound in pieces of this size instead of its default.
    if (pcm.fragmentBytes > 0) source_->setBufferSize(pcm.fragmentBytes);
    QObject::connect(source_, &QAudioSource::stateChanged, source_, [this](QAudio::State state) {
      if (state == QAudio::StoppedState && IsFailure(source_->error())) Fail();
    });
  }

  ~QtWaveInput() override {
    source_->disconnect();
    source_->reset();
    source_->stop();
    delete source_;
  }

  void AddBuffer(WaveHeader& header) override {
    header.bytesRecorded = 0;
    queue_.push_back(&header);
    Drain();
  }

  bool Start() override {
    io_ = source_->start();
    if (io_ == nullptr || IsFailure(source_->error())) {
      io_ = nullptr;
      return false;
    }
    QObject::connect(io_, &QIODevice::readyRead, source_, [this] { Drain(); });
    return true;
  }

  void Stop() override {
    // stop() throws away what has not been read: read it first.
    Drain();
    if (io_ != nullptr && !failed_) {
      source_->stop();
      io_ = nullptr;
    }
    if (!queue_.empty()) {
      queue_.pop_front();
      post_(WaveNotice::InputData);
    }
  }

  void Reset() override {
    if (io_ != nullptr && !failed_) {
      source_->reset();
      io_ = nullptr;
    }
    const std::size_t waiting = queue_.size();
    queue_.clear();
    for (std::size_t i = 0; i < waiting; ++i) post_(WaveNotice::InputData);
  }

 private:
  void Drain() {
    if (io_ == nullptr) return;
    while (!queue_.empty()) {
      WaveHeader* h = queue_.front();
      const qint64 n = io_->read(reinterpret_cast<char*>(h->data) + h->bytesRecorded, h->bufferLength - h->bytesRecorded);
      if (n <= 0) return;
      h->bytesRecorded += std::int32_t(n);
      if (h->bytesRecorded < h->bufferLength) continue;
      queue_.pop_front();
      post_(WaveNotice::InputData);
    }
  }

  void Fail() {
    if (failed_) return;
    failed_ = true;
    io_ = nullptr;  // a failed stream's device is gone; what it held is lost with it
    post_(WaveNotice::InputFailed);
  }

  QAudioFormat format_;
  WaveNoticePost post_;
  QAudioSource* source_ = nullptr;
  QPointer<QIODevice> io_;  // Qt deletes it when the stream fails or stops
  std::deque<WaveHeader*> queue_;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<WaveOutput> QtWaveAudio::OpenOutput(const PcmFormat& pcm, WaveNoticePost post) {
  if (!Usable(pcm) || !ReviveSoundServerConnection()) return nullptr;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull() || !device.isFormatSupported(ToQtFormat(pcm))) return nullptr;
  auto output = std::make_unique<QtWaveOutput>(device, pcm, std::move(post), underruns_);
  if (output->failedAtStart()) return nullptr;
  return output;
}

std::unique_ptr<WaveInput> QtWaveAudio::OpenInput(const PcmFormat& pcm, WaveNoticePost post) {
  if (!Usable(pcm) || !ReviveSoundServerConnection()) return nullptr;
  const QAudioDevice device = DefaultInput();
  if (device.isNull() || !device.isFormatSupported(ToQtFormat(pcm))) return nullptr;
  return std::make_unique<QtWaveInput>(device, pcm, std::move(post));
}

}  // namespace tarvelo::gui
