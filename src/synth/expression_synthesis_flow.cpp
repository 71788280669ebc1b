/*
 * Stores the settings of an expression synthesis in the program state, then replaces the current
 * document with the sound made from them. The writing step receives only the state and a mode, so
 * the settings have to be taken over first.
 */
#include "synth/expression_synthesis_flow.h"

#include "platform/typed_integer.h"
#include "program/message_table.h"
#include "program/program_state.h"
#include "document/document.h"
#include "document/undo_history.h"
#include "synth/synthesis_writer.h"

namespace tarvelo {

int TakeOverExpressionSettings(ProgramState& state, FormatCode code, const std::string& timeText,
                               const std::string& channel1, const std::string& channel2) {
  const FormatCode before = state.document.formatCode;
  state.document.formatCode = code;
  const std::optional<std::int32_t> duration = ParseTypedInteger(timeText);
  // With no sound open, the new format code stays in the document even though the call fails.
  if (!duration) {
    // The view draws an open sound by this code: a typing slip must not redraw it wrongly.
    if (state.document.isOpen) state.document.formatCode = before;
    ShowErrorBox(state, IntegerConversionText(state, timeText));
    return kMessageNotAnInteger;
  }
  // Reached only once the time text has parsed, so a failed call leaves the previous duration and
  // both expressions in place.
  state.envelope.durationMs = *duration;
  state.expressionTexts.channel1 = channel1;
  state.expressionTexts.channel2 = channel2;
  return 0;
}

int SynthesizeNewSound(ProgramState& state, int mode) {
  // Has to precede the reset, while the document still holds the sound to keep.
  KeepSoundForUndo(state);
  ResetDocument(state);
  state.host->Repaint();
  state.host->EnableCommands();
  state.host->SetCaption(MessageText(state, kMessageCaption));
  state.host->SetWaitCursor(true);
  state.host->SetStatusLine(1, MessageText(state, kMessageSynthesizing));
  state.host->SetStatusLine(2, "");
  const int result = WriteSynthesis(state, mode);
  // The result is held rather than returned at once, so the status line and cursor are restored
  // after a failed synthesis too.
  state.host->SetStatusLine(1, "");
  state.host->SetWaitCursor(false);
  return result;
}

int SynthesizeFromExpressions(ProgramState& state) { return SynthesizeNewSound(state, kSynthesisExpressions); }

}  // namespace tarvelo
