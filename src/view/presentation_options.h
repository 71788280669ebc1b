#pragma once

namespace tarvelo {

struct ViewState;

// The six display options the user switches in "Opciones de presentación".
struct PresentationOptions {
  bool toolBar = true;
  bool summary = true;
  bool statusBar = true;
  bool zeroLevel = true;
  bool verticalLines = true;
  bool horizontalLines = true;

  bool operator==(const PresentationOptions&) const = default;
};

PresentationOptions CurrentPresentationOptions(const ViewState& view);
// Takes the options into the view and recomputes the layout rows, so that the next painting
// and the mouse's hit-testing follow the moved areas at once.
void ApplyPresentationOptions(ViewState& view, const PresentationOptions& options);

}  // namespace tarvelo
