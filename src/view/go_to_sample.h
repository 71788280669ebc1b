#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/typed_integer.h"

namespace tarvelo {

struct ProgramState;

// What the number typed in "Ir a muestra, milisegundo o byte" counts.
enum class GoToUnit { Samples, Milliseconds, Bytes };

// The check of the dialog's OK: 0 when the typed position is a frame of the sound (0 up to
// sampleCount), which becomes viewStart. Otherwise the box the user sees is shown, nothing
// changes and the number of its message comes back: 2046 for a text that is no integer,
// 2024 for a negative value, 1998 for a position past the end.
int AcceptGoToSample(ProgramState& state, const std::string& text, GoToUnit unit);

// After the dialog closed with OK: the view is loaded from viewStart, the channel
// selection dropped and the window repainted.
void ShowViewAfterGoTo(ProgramState& state);

}  // namespace tarvelo
