#include "view/presentation_options.h"

#include "program/sound_document.h"

namespace tarvelo {

PresentationOptions CurrentPresentationOptions(const ViewState& view) {
  return {view.showToolBar,   view.showSummary,       view.showStatusBar,
          view.showZeroLevel, view.showVerticalLines, view.showHorizontalLines};
}

void ApplyPresentationOptions(ViewState& view, const PresentationOptions& options) {
  view.showToolBar = options.toolBar;
  view.showSummary = options.summary;
  view.showStatusBar = options.statusBar;
  view.showZeroLevel = options.zeroLevel;
  view.showVerticalLines = options.verticalLines;
  view.showHorizontalLines = options.horizontalLines;
}

}  // namespace tarvelo
