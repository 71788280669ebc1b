#include "synth/expression_channels.h"

#include "app/program_state.h"

namespace tarvelo {

namespace {
constexpr int kSyntax1 = 2039, kSyntax2 = 2040, kCalculation1 = 2041, kCalculation2 = 2042;
}  // namespace

ExpressionChannels::ExpressionChannels(ProgramState& state, bool stereo) : state_(state), stereo_(stereo) {}

int ExpressionChannels::Evaluate(std::int32_t x, double& y1, double& y2) {
  // Compiling is deterministic, so compiling once gives what compiling every frame would.
  if (!compiled1_) {
    if (ParseExpression(channel1_, state_.expressionTexts.channel1, state_.parameters) != 0) return kSyntax1;
    compiled1_ = true;
  }
  if (EvaluateExpression(channel1_, double(x), y1) != 0) return kCalculation1;
  if (!stereo_) return 0;
  if (!compiled2_) {
    if (ParseExpression(channel2_, state_.expressionTexts.channel2, state_.parameters) != 0) return kSyntax2;
    compiled2_ = true;
  }
  if (EvaluateExpression(channel2_, double(x), y2) != 0) return kCalculation2;
  return 0;
}

}  // namespace tarvelo
