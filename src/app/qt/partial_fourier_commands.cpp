#include "app/qt/partial_fourier_commands.h"

#include "analysis/qt/fourier_command.h"
#include "app/qt/window_services.h"
#include "synth/qt/partial_synthesis_flow.h"

namespace tarvelo::gui {

void PartialSynthesisCommand(CommandContext& context) {
  SynthesizePartials(context.state, context.window, context.services);  // the menu ignores the result
}

void FourierAnalysisCommand(CommandContext& context) {
  RunFourierAnalysis(context.state, context.window, [&](const QString& program, const QStringList& arguments) {
    context.services.StartProcess(program, arguments);
  });
}

bool FourierResynthesisStartUp(CommandContext& context) {
  return ResynthesizeFourierExchange(context.state, context.window, context.services);
}

}  // namespace tarvelo::gui
