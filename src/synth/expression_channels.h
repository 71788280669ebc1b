#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "expression/expression.h"
#include "program/synth_records.h"

namespace tarvelo {

struct ProgramState;

// The channel expressions of one expression synthesis, each compiled once. Channel 1 is
// compiled at the first frame, channel 2 at the first stereo frame once channel 1 has been
// evaluated there, so the messages come in the order that compiling both at every frame
// would give: a bad channel 1 (2039, 2041 at X = 0) is reported before a bad channel 2.
//
// Evaluation is pure, so once both are compiled a few worker threads evaluate the frames
// ahead, chunk by chunk, touching nothing but the two compiled expressions and their own
// chunks of the results; the caller still takes the frames one by one, in order, and sees
// the same samples and the same first error as a frame-by-frame evaluation.
class ExpressionChannels {
 public:
  // frameCount: the frames the synthesis will ask for, 0..frameCount-1; sixteen: the
  // samples are 16-bit values, else 8-bit bytes.
  ExpressionChannels(ProgramState& state, bool stereo, bool sixteen, std::int32_t frameCount);
  ~ExpressionChannels();  // stops and joins the workers
  ExpressionChannels(const ExpressionChannels&) = delete;
  ExpressionChannels& operator=(const ExpressionChannels&) = delete;

  // The samples of channel 1 (and 2 in stereo) for the frame number x, as WrapSample8 or
  // WrapSample16 make them; 0 or the message 2039..2042.
  int Evaluate(std::int32_t x, std::int32_t& s1, std::int32_t& s2) {
    if (x < readyEnd_ && x >= aheadStart_) return TakeReady(std::size_t(x - aheadStart_), s1, s2);
    return EvaluateSlow(x, s1, s2);
  }
  // The frames x .. x + count - 1 in order, as Evaluate gives them one by one, into s1 and
  // s2; done receives the number of frames evaluated before the first failing one, whose
  // message is returned (0 when all succeed).
  int EvaluateRange(std::int32_t x, std::int32_t count, std::int32_t* s1, std::int32_t* s2, std::int32_t& done);

 private:
  int TakeReady(std::size_t j, std::int32_t& s1, std::int32_t& s2) const {
    // The workers wrote these lines on other cores; ask for them a little ahead.
    __builtin_prefetch(&sample1_[std::min(j + 256, aheadLast_)]);
    __builtin_prefetch(&status_[std::min(j + 512, aheadLast_)]);
    s1 = sample1_[j];
    s2 = stereo_ ? sample2_[j] : 0;
    return status_[j] == 0 ? 0 : status_[j] == 1 ? 2041 : 2042;
  }
  int EvaluateSlow(std::int32_t x, std::int32_t& s1, std::int32_t& s2);
  int EvaluateOne(std::int32_t x, std::int32_t& s1, std::int32_t& s2) const;
  std::int32_t Sample(double v) const;
  void StartWorkers(std::int32_t first);
  void RunWorker();
  bool EvaluateNextChunk();  // false when no chunk is left to take
  void EvaluateChunk(std::int32_t chunk);

  ProgramState& state_;
  bool stereo_;
  bool sixteen_;
  std::int32_t frameCount_;
  bool compiled1_ = false, compiled2_ = false;
  CompiledExpression channel1_{}, channel2_{};

  // Ahead of the caller: frames from aheadStart_ on, in chunks; each is taken by the next
  // free thread (the caller too, while it waits) and published through ready_[c]. Frames before
  // readyEnd_ are known published. The arrays are left uninitialised so that their pages
  // are first touched by the workers that fill them.
  bool ahead_ = false;
  std::int32_t aheadStart_ = 0;
  std::int32_t readyEnd_ = 0;
  std::size_t aheadLast_ = 0;  // the last index of the arrays
  std::unique_ptr<std::int16_t[]> sample1_, sample2_;
  std::unique_ptr<std::uint8_t[]> status_;  // 0, 1 channel 1 failed, 2 channel 2 failed
  std::unique_ptr<std::atomic<bool>[]> ready_;
  std::atomic<bool> stop_{false};
  std::atomic<std::int32_t> firstErrorChunk_{INT32_MAX};
  std::atomic<std::int32_t> nextChunk_{0};
  std::int32_t chunks_ = 0;
  std::vector<std::thread> workers_;
};

}  // namespace tarvelo
