#include "app/qt/later_commands.h"

#include "analysis/fourier.h"

namespace tarvelo::gui {

void ImportTextFileCommand(CommandContext&) {}
void ExpressionSynthesisCommand(CommandContext&) {}
void PartialSynthesisCommand(CommandContext&) {}
void SongSynthesisCommand(CommandContext&) {}
void FourierAnalysisCommand(CommandContext&) {}

bool FourierResynthesisStartUp(CommandContext& context) {
  std::int32_t coefficientCount = 0;
  if (ReadFourierExchangeFile(context.state, FourierExchangePath(context.state), coefficientCount) != 0) return false;
  // The partial synthesis of the coefficients, and the removal of the exchange file after
  // it, come with the partial synthesis flow.
  return true;
}

}  // namespace tarvelo::gui
