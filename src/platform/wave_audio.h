#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace tarvelo {

// The sample layout a device is opened with; the bytes pass unconverted.
struct PcmFormat {
  std::int32_t channels = 1;       // 1 or 2
  std::int32_t sampleRate = 11025;
  std::int32_t bitsPerSample = 8;  // 8 unsigned or 16 signed little-endian
  // Input: how many bytes the system should gather before it hands them over, for a short
  // way from the sound to the screen; 0 leaves it to the system.
  std::int32_t fragmentBytes = 0;
};

// One transfer buffer as the device sees it. The memory belongs to the caller and must
// stay valid until the device hands the buffer back with its notice (or is closed).
struct WaveHeader {
  std::uint8_t* data = nullptr;
  std::int32_t bufferLength = 0;   // bytes to play, or room to record into
  std::int32_t bytesRecorded = 0;  // input: bytes the device put into data
  std::uint32_t flags = 0;
};

// What a device tells its owner, always later and never from inside a call of the owner.
enum class WaveNotice {
  OutputDone,    // one per written buffer, in the order written: the device is done with it
  InputData,     // one per added buffer, in the order added, its bytesRecorded set
  OutputFailed,  // the output device stopped working (server gone, device unplugged)
  InputFailed,   // the input device stopped working
  // The listening input's, as its owner renames the two input notices: a device never
  // posts these itself.
  ListeningData,
  ListeningFailed,
};

// Posts a notice to the owner's queue; it is handled later on the owner's thread.
using WaveNoticePost = std::function<void(WaveNotice)>;

// The first wave-output device, open.
class WaveOutput {
 public:
  virtual ~WaveOutput() = default;  // closes
  // Queues the buffer behind those already written; the bytes are read when it plays.
  virtual void Write(WaveHeader& header) = 0;
  // Silences the device at once; every buffer still queued comes back with its done notice.
  virtual void Reset() = 0;
  // Bytes of the stream heard so far, as the device reports them; -1 when it cannot tell.
  virtual std::int64_t PlayedBytes() const { return -1; }
};

// The first wave-input device, open.
class WaveInput {
 public:
  virtual ~WaveInput() = default;  // closes
  // Queues an empty buffer for the device to fill.
  virtual void AddBuffer(WaveHeader& header) = 0;
  virtual bool Start() = 0;
  // Ends the capture: the buffer being filled comes back with what it holds, the empty
  // ones stay queued.
  virtual void Stop() = 0;
  // Every buffer still queued comes back.
  virtual void Reset() = 0;
};

// The system's wave-audio services. An open that fails returns null at once: no device,
// no sound server, or the format is not supported.
class WaveAudio {
 public:
  virtual ~WaveAudio() = default;
  virtual std::unique_ptr<WaveOutput> OpenOutput(const PcmFormat& format, WaveNoticePost post) = 0;
  virtual std::unique_ptr<WaveInput> OpenInput(const PcmFormat& format, WaveNoticePost post) = 0;
};

}  // namespace tarvelo
