#pragma once

#include <string>

#include "document/format_code.h"

namespace tarvelo {

struct ProgramState;

// What "Aceptar" of the expression synthesis dialog takes over, in this order: the format,
// the duration typed in milliseconds, the two expression texts (the second even while its
// box is disabled). A duration that is no integer shows the conversion error and takes over
// nothing after the format; the format itself is then kept only when no sound is open, since
// an open sound's format code describes that sound. 0, or kMessageNotAnInteger.
int TakeOverExpressionSettings(ProgramState& state, FormatCode code, const std::string& timeText,
                               const std::string& channel1, const std::string& channel2);

// After a synthesis dialog was accepted: resets the document (the commands enabled anew, as
// the old sound is closed), titles the window with message 2505, shows the hourglass and
// status 2527 while the synthesis writer runs in mode (kSynthesisExpressions or
// kSynthesisPartials), then empties the first status line and restores the cursor. The
// writer's code comes back.
int SynthesizeNewSound(ProgramState& state, int mode);
// The same in expression mode.
int SynthesizeFromExpressions(ProgramState& state);

}  // namespace tarvelo
