#pragma once

#include <cstdint>

#include "program/sound_document.h"

namespace tarvelo {

constexpr std::int32_t kToolBarHeight = 41;
constexpr std::int32_t kSummaryHeight = 34;
constexpr std::int32_t kStatusBarHeight = 53;

// The rows of the channel areas for the current display options.
void ComputeLayout(ViewState& view);

}  // namespace tarvelo
