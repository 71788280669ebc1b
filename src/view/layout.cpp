#include "view/layout.h"

#include <algorithm>

#include "document/number_text.h"
#include "program/program_state.h"

namespace tarvelo {

ViewLayout LayoutRows(std::int32_t top, std::int32_t channels, std::int32_t half) {
  ViewLayout layout;
  layout.top = top;
  layout.half = half;
  layout.zero1 = top + layout.gap + half;
  layout.top1 = layout.zero1 - half;
  layout.bottom1 = layout.zero1 + half;
  layout.zero2 = top + 2 * layout.gap + 3 * half;
  layout.baseZero1 = kSummaryHeight + layout.gap + half;
  layout.baseZero2 = kSummaryHeight + 2 * layout.gap + 3 * half;
  layout.top2 = layout.zero2 - half;
  layout.bottom2 = layout.zero2 + half;
  if (channels == 2) {
    layout.summaryZero1 = 8;
    layout.summaryZero2 = 24;
  }
  return layout;
}

ViewLayout ComputeLayout(const ViewState& view, std::int32_t channels) {
  const std::int32_t top = (view.showSummary ? kSummaryHeight : 0) + (view.showToolBar ? kToolBarHeight : 0);
  return LayoutRows(top, channels, view.channelHalfRows);
}

std::int32_t ChannelHalfRows(const ViewState& view, std::int32_t height, std::int32_t channels) {
  constexpr std::int32_t kDefaultClientHeight = 725;
  const std::int32_t halves = channels == 2 ? 4 : 2;
  if (height >= kDefaultClientHeight) return kChannelHalfRows + (height - kDefaultClientHeight) / halves;
  // The rows besides the channels' halves, as LayoutRows puts them: above the channels and
  // between them, and the status bar below.
  const ViewLayout rows = LayoutRows(ComputeLayout(view, channels).top, channels, 0);
  const std::int32_t others = (channels == 2 ? rows.bottom2 : rows.bottom1) + 1 + (view.showStatusBar ? kStatusBarHeight : 0);
  return std::clamp((height - others) / halves, kLeastChannelHalfRows, kChannelHalfRows);
}

std::int32_t WaveRow(std::int32_t baseZero, std::int32_t value, std::int32_t bitsPerSample, int verticalZoom,
                     std::int32_t half) {
  const double scale = (bitsPerSample == 8 ? kScale8 : kScale16) * verticalZoom;
  // At the default half height exactly the rows of one unit a row (8 bits).
  if (half == kChannelHalfRows) return baseZero - std::int32_t(RoundToInt64(double(value) * scale));
  return baseZero - std::int32_t(RoundToInt64(double(value) * scale * half / kChannelHalfRows));
}

std::array<std::int32_t, kViewFrames + 1> WaveRows(const ViewState& view, const ViewLayout& layout, int channel,
                                                   std::int32_t bitsPerSample) {
  const std::int32_t zero = channel == 2 ? layout.baseZero2 : layout.baseZero1;
  const auto& values = channel == 2 ? view.values2 : view.values1;
  std::array<std::int32_t, kViewFrames + 1> rows;
  rows.fill(zero);
  for (std::int32_t c = 0; c < view.viewCount && c <= kViewFrames; ++c)
    rows[std::size_t(c)] = WaveRow(zero, values[std::size_t(c)], bitsPerSample, view.verticalZoom, layout.half);
  return rows;
}

double SummaryScale(std::int32_t channels, std::int32_t bitsPerSample) {
  const double scale = bitsPerSample == 8 ? 1.0 / 16 : 1.0 / 4096;
  return channels == 2 ? scale / 2 : scale;
}

StripRows SummaryStripRows(const ViewState& view, std::int32_t channels, std::int32_t bitsPerSample) {
  const ViewLayout layout = LayoutRows(kSummaryHeight, channels);
  const double s = SummaryScale(channels, bitsPerSample);
  auto row = [s](std::int32_t value, std::int32_t zero) { return std::int32_t(RoundToInt64(value * s)) + zero; };
  StripRows rows;
  for (std::size_t c = 0; c < kSummaryColumns; ++c) {
    const ColumnExtremes& e = view.strip[c];
    rows.max1[c] = row(e.max1, layout.summaryZero1);
    rows.min1[c] = row(e.min1, layout.summaryZero1);
    rows.max2[c] = row(e.max2, layout.summaryZero2);
    rows.min2[c] = row(e.min2, layout.summaryZero2);
  }
  return rows;
}

std::array<std::int32_t, kViewFrames + 1> WaveRows(const ProgramState& state, int channel) {
  const SoundDocument& doc = state.document;
  return WaveRows(state.view, LayoutRows(kSummaryHeight, doc.channels, state.view.channelHalfRows), channel,
                  doc.bitsPerSample);
}

StripRows SummaryStripRows(const ProgramState& state) {
  return SummaryStripRows(state.view, state.document.channels, state.document.bitsPerSample);
}

}  // namespace tarvelo
