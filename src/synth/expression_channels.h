#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "expression/expression.h"
#include "platform/worker_pool.h"
#include "program/synth_records.h"

namespace tarvelo {

struct ProgramState;

// The channel expressions of one expression synthesis, each compiled once. Channel 1 is
// compiled at the first frame, channel 2 at the first stereo frame once channel 1 has been
// evaluated there, so the messages come in the order that compiling both at every frame
// would give: a bad channel 1 (2039, 2041 at X = 0) is reported before a bad channel 2.
//
// Evaluation is pure, so once both are compiled the frames are evaluated many at a time, and
// for a long sound a few worker threads evaluate them ahead, chunk by chunk, into the bytes
// the file takes, touching nothing but the two compiled expressions and their own chunks.
// The caller still takes the frames in order and sees the same bytes and the same first
// error as a frame-by-frame evaluation.
class ExpressionChannels {
 public:
  // The most frames one Take gives.
  static constexpr std::int32_t kTakeFrames = 4096;

  // frameCount: the frames the synthesis will ask for, 0..frameCount-1; sixteen: the
  // samples are 16-bit values, else 8-bit bytes.
  ExpressionChannels(ProgramState& state, bool stereo, bool sixteen, std::int32_t frameCount);
  ~ExpressionChannels();  // stops and joins the workers
  ExpressionChannels(const ExpressionChannels&) = delete;
  ExpressionChannels& operator=(const ExpressionChannels&) = delete;

  // The frames x .. x + count - 1 (count at most kTakeFrames; the calls take the frames in
  // order, from 0) as the data bytes of the file: each sample as WrapSample8 or WrapSample16
  // makes it, 16-bit ones low byte first, channel 1 first in stereo. bytes points at them
  // until the next call; done receives the number of frames before the first failing one,
  // whose message (2039..2042) is returned, 0 when all succeed.
  int Take(std::int32_t x, std::int32_t count, const std::uint8_t*& bytes, std::int32_t& done);

 private:
  int Compile(std::int32_t x, std::uint8_t* frame, bool& evaluated);
  void PutFrame(std::uint8_t* out, double v1, double v2) const;
  // Frames first .. first + n - 1 into out, stopping at the first that fails: the number
  // before it (n when none fails) and, in message, its message.
  std::int32_t Fill(std::int32_t first, std::int32_t n, std::uint8_t* out, int& message) const;
  void StartWorkers(std::int32_t first);
  void RunWorker();
  bool EvaluateNextChunk();  // false when no chunk is left to take
  void EvaluateChunk(std::int32_t chunk);
  void WaitForChunk(std::int32_t chunk);

  ProgramState& state_;
  bool stereo_;
  bool sixteen_;
  std::int32_t block_;  // bytes per frame
  std::int32_t frameCount_;
  bool compiled1_ = false, compiled2_ = false;
  CompiledExpression channel1_{}, channel2_{};
  std::vector<std::uint8_t> own_;  // the frames of a Take evaluated by the caller

  // Ahead of the caller: frames from aheadStart_ on, in chunks; each is taken by the next
  // free thread (the caller too, while it waits) and published through ready_[c]. The bytes
  // are left uninitialised so that their pages are first touched by the threads that fill
  // them.
  bool ahead_ = false;
  std::int32_t aheadStart_ = 0;
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::unique_ptr<std::int32_t[]> good_;     // by chunk: frames before its first failing one
  std::unique_ptr<std::int32_t[]> message_;  // by chunk: that frame's message
  std::unique_ptr<std::atomic<bool>[]> ready_;
  std::atomic<bool> stop_{false};
  std::atomic<std::int32_t> firstErrorChunk_{INT32_MAX};
  std::atomic<std::int32_t> nextChunk_{0};
  std::int32_t chunks_ = 0;
  WorkerPool workers_;
};

}  // namespace tarvelo
