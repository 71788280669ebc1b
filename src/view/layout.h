#pragma once

#include <array>
#include <cstdint>

#include "program/sound_document.h"

namespace tarvelo {

constexpr std::int32_t kToolBarHeight = 41;
constexpr std::int32_t kSummaryHeight = 34;
constexpr std::int32_t kStatusBarHeight = 53;
// Rows from a channel's zero row to its edge at the window's default size.
constexpr std::int32_t kChannelHalfRows = 128;

// Rows of a channel area per unit of sample value: one row per unit of an 8-bit sample,
// 1/256 for 16 bits.
constexpr double kScale8 = 1.0;
constexpr double kScale16 = 1.0 / 256.0;

// Where everything lies, in client pixel rows.
struct ViewLayout {
  std::int32_t gap = 5;
  std::int32_t half = kChannelHalfRows;  // rows from a zero row to its channel's edges
  std::int32_t top = 34;  // first row below the summary strip
  std::int32_t zero1 = 167, top1 = 39, bottom1 = 295;
  std::int32_t zero2 = 428, top2 = 300, bottom2 = 556;
  // The zero rows the waveform's rows are computed for: those of a layout with the strip
  // and without the tool bar; the painting shifts them.
  std::int32_t baseZero1 = 167, baseZero2 = 428;
  // Zero rows of the summary strip, below the tool bar: 16 for mono, 8 and 24 for stereo.
  std::int32_t summaryZero1 = 16, summaryZero2 = 24;
};

// The rows of the channel areas for a given first row below the summary strip; `half` rows
// from each zero row to its edges.
ViewLayout LayoutRows(std::int32_t top, std::int32_t channels, std::int32_t half = kChannelHalfRows);
// The fewest rows from a zero row to its channel's edges in a window made small.
constexpr std::int32_t kLeastChannelHalfRows = 40;
// The channels' half height for a client area `height` rows high: the default's at the
// default size and wherever it fits, beyond the default a share of the extra rows, so that
// the channels fill the window, and in a window too low for the default's rows what fits
// (down to kLeastChannelHalfRows), so that both channels and the status bar stay in view.
std::int32_t ChannelHalfRows(const ViewState& view, std::int32_t height, std::int32_t channels);
// The layout for the current display options.
ViewLayout ComputeLayout(const ViewState& view, std::int32_t channels = 1);

// The row of a sample value in the base layout: baseZero - round(value x scale x zoom).
std::int32_t WaveRow(std::int32_t baseZero, std::int32_t value, std::int32_t bitsPerSample, int verticalZoom = 1,
                     std::int32_t half = kChannelHalfRows);
// The waveform's rows of one channel for columns 0..4096; columns without a frame of the view
// hold the base zero row.
std::array<std::int32_t, kViewFrames + 1> WaveRows(const ViewState& view, const ViewLayout& layout, int channel,
                                                   std::int32_t bitsPerSample);

// Rows of the summary strip per sample value: 1/16 (8 bits) or 1/4096 (16 bits) for mono,
// half that for stereo.
double SummaryScale(std::int32_t channels, std::int32_t bitsPerSample);
// The strip's columns as rows: round(value x scale) + the channel's summary zero row.
struct StripRows {
  std::array<std::int32_t, kSummaryColumns + 1> max1{}, min1{}, max2{}, min2{};
};
StripRows SummaryStripRows(const ViewState& view, std::int32_t channels, std::int32_t bitsPerSample);

// The same for the current sound, in the base layout.
struct ProgramState;
std::array<std::int32_t, kViewFrames + 1> WaveRows(const ProgramState& state, int channel);
StripRows SummaryStripRows(const ProgramState& state);

}  // namespace tarvelo
