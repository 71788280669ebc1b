#include "app/qt/later_commands.h"

#include <fstream>

#include "app/message_table.h"

namespace tarvelo::gui {

void ImportTextFileCommand(CommandContext&) {}
void ExpressionSynthesisCommand(CommandContext&) {}
void PartialSynthesisCommand(CommandContext&) {}
void SongSynthesisCommand(CommandContext&) {}
void FourierAnalysisCommand(CommandContext&) {}
void RecordCommand(CommandContext&) {}
void PlayCommand(CommandContext&, int) {}
void StopCommand(CommandContext&) {}

bool FourierResynthesisStartUp(CommandContext& context) {
  // Until the coefficient reader and the partial synthesis come, only the file's presence
  // is checked: a missing exchange file ends this instance as a failed reading does.
  std::ifstream exchange(context.state.workFile.programDirectory + "~FOUCOE.TMP", std::ios::binary);
  if (!exchange) {
    ReportError(context.state, 2036);
    return false;
  }
  return true;
}

}  // namespace tarvelo::gui
