#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "expression/expression.h"
#include "synth/synth_records.h"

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
// the same values and the same first error as a frame-by-frame evaluation.
class ExpressionChannels {
 public:
  // frameCount: the frames the synthesis will ask for, 0..frameCount-1.
  ExpressionChannels(ProgramState& state, bool stereo, std::int32_t frameCount);
  ~ExpressionChannels();  // stops and joins the workers
  ExpressionChannels(const ExpressionChannels&) = delete;
  ExpressionChannels& operator=(const ExpressionChannels&) = delete;

  // y1 (and y2 in stereo) for the frame number x; 0 or the message 2039..2042.
  int Evaluate(std::int32_t x, double& y1, double& y2);

 private:
  int EvaluateOne(std::int32_t x, double& y1, double& y2) const;
  void StartWorkers(std::int32_t first);
  void RunWorker(unsigned worker, unsigned workers);
  void EvaluateChunk(std::int32_t chunk);

  ProgramState& state_;
  bool stereo_;
  std::int32_t frameCount_;
  bool compiled1_ = false, compiled2_ = false;
  CompiledExpression channel1_{}, channel2_{};

  // Ahead of the caller: frames from aheadStart_ on, in chunks; chunk c is evaluated by
  // worker c mod the number of workers and published through ready_[c].
  bool ahead_ = false;
  std::int32_t aheadStart_ = 0;
  std::vector<double> y1_, y2_;
  std::vector<std::uint8_t> status_;  // 0, 1 channel 1 failed, 2 channel 2 failed
  std::unique_ptr<std::atomic<bool>[]> ready_;
  std::atomic<bool> stop_{false};
  std::atomic<std::int32_t> firstErrorChunk_{INT32_MAX};
  std::vector<std::thread> workers_;
};

}  // namespace tarvelo
