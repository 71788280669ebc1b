/*
 * Turns a typed position into the view's first frame, then, in a separate call, reloads and
 * repaints from it; a refused entry shows a message and leaves viewStart unchanged.
 */
#include "view/go_to_sample.h"

#include "program/program_state.h"
#include "document/number_text.h"
#include "document/wave_reader.h"

namespace tarvelo {

int AcceptGoToSample(ProgramState& state, const std::string& text, GoToUnit unit) {
  const auto typed = ParseTypedInteger(text);
  if (!typed) {
    ShowErrorBox(state, IntegerConversionText(state, text));
    return kMessageNotAnInteger;
  }
  const double v = *typed;
  if (v < 0) {
    ReportError(state, kMessageNotNonNegative);
    return kMessageNotNonNegative;
  }
  const SoundDocument& doc = state.document;
  // Formed in floating point: a time in milliseconds can name a frame far past 32 bits.
  double frame = v;
  if (unit == GoToUnit::Milliseconds) frame = RoundHalfEven(v / 1000 * doc.sampleRate);
  // With a blockAlign of 4, 10 bytes give 2.5, which rounds to the even frame 2; a blockAlign of 0
  // would divide by zero, so the number is kept as it is.
  if (unit == GoToUnit::Bytes) frame = doc.blockAlign > 0 ? RoundHalfEven(v / doc.blockAlign) : v;
  // Compared before the narrowing cast below; a frame equal to sampleCount still passes.
  if (frame > doc.sampleCount) {
    ShowInfoBox(state, MessageText(state, kMessageErrorCaption));
    return 1998;
  }
  state.view.viewStart = std::int32_t(frame);
  return 0;
}

void ShowViewAfterGoTo(ProgramState& state) {
  LoadView(state, state.view.viewStart, kViewFrames);
  state.view.selectionMode = 0;
  state.host->Repaint();
}

}  // namespace tarvelo
