#pragma once

#include <cstdint>

#include "expression/expression.h"
#include "synth/synth_records.h"

namespace tarvelo {

struct ProgramState;

// The channel expressions of one expression synthesis, each compiled once. Channel 1 is
// compiled at the first frame, channel 2 at the first stereo frame once channel 1 has been
// evaluated there, so the messages come in the order that compiling both at every frame
// would give: a bad channel 1 (2039, 2041 at X = 0) is reported before a bad channel 2.
class ExpressionChannels {
 public:
  ExpressionChannels(ProgramState& state, bool stereo);
  // y1 (and y2 in stereo) for the frame number x; 0 or the message 2039..2042.
  int Evaluate(std::int32_t x, double& y1, double& y2);

 private:
  ProgramState& state_;
  bool stereo_;
  bool compiled1_ = false, compiled2_ = false;
  CompiledExpression channel1_{}, channel2_{};
};

}  // namespace tarvelo
