#include "view/layout.h"

#include "document/document.h"

namespace tarvelo {

void ComputeLayout(ViewState& view) {
  const std::int32_t top = (view.showSummary ? kSummaryHeight : 0) + (view.showToolBar ? kToolBarHeight : 0);
  ApplyLayoutRows(view, top);
}

}  // namespace tarvelo
