#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/riff_file.h"

namespace tarvelo {

// The 32768-byte output buffer every writer puts its samples through. It keeps no position
// of its own: each value comes with its byte position in the data chunk, and a full buffer
// is written out when the next position wraps to its start.
class BufferedSampleWriter {
 public:
  static constexpr std::int32_t kBytes = 32768;

  explicit BufferedSampleWriter(RiffFile& file) : file_(file) {}
  // Obtains the buffer; false when it cannot be had.
  bool Obtain();
  // Each returns true when a write to the file failed. last marks the final value of the
  // sound, which writes out the rest.
  bool PutSample8(std::uint8_t value, std::int32_t position, bool last);
  bool PutSample16(std::int16_t value, std::int32_t position, bool last);
  // count bytes at position, position + 1, ...: the same file writes, of the same bytes, as
  // putting them one at a time with PutSample8 (last on the final one); a whole block that
  // a later byte of the same call follows goes to the file without passing the buffer.
  bool PutBytes(const std::uint8_t* bytes, std::size_t count, std::int32_t position, bool last);
  // The write that last = true on the value ending just before end makes, for a caller that
  // learns only afterwards that it was the final one.
  bool WriteRest(std::int32_t end);

 private:
  RiffFile& file_;
  std::vector<std::uint8_t> buffer_;
};

// Jobs that a few worker threads run ahead of the one thread that prepares them and takes
// their results in order: the caller fills a slot's input, submits the slot, later waits
// for it and reads its output. Without workers (one processor) a job runs inside Wait.
class WorkerJobs {
 public:
  // run(slot) does the job held by that slot; it must touch nothing but the slot's data
  // and what stays unchanged while jobs run.
  WorkerJobs(unsigned workers, std::function<void(std::size_t slot)> run);
  ~WorkerJobs();  // waits for running jobs, drops queued ones, joins
  WorkerJobs(const WorkerJobs&) = delete;
  WorkerJobs& operator=(const WorkerJobs&) = delete;

  void Submit(std::size_t slot);
  // Until the slot's job has run; the caller may then read and refill the slot.
  void Wait(std::size_t slot);

  // The workers for a task of this many independent steps on this machine: none on one
  // processor, otherwise up to one per processor but at most limit.
  static unsigned Suggested(unsigned limit);

 private:
  void Work();

  std::function<void(std::size_t)> run_;
  std::mutex mutex_;
  std::condition_variable queued_, finished_;
  std::deque<std::size_t> queue_;
  std::vector<unsigned char> done_;  // by slot: 1 once its job ran
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace tarvelo
