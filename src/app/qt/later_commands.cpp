#include "app/qt/later_commands.h"

namespace tarvelo::gui {

void RecordCommand(CommandContext&) {}
void PlayCommand(CommandContext&, int) {}
void StopCommand(CommandContext&) {}

}  // namespace tarvelo::gui
