#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "analysis/real_transform.h"
#include "analysis/spectrum.h"

namespace tarvelo {

class AnalysisFrames;

// Column c of a spectrogram is the spectrum of the window centred on frame c x hop (frames
// before the first and after the last read as silence); row r is bin r, from 0 Hz up to the
// top frequency. Each cell is a level index 0..255 over kSpectrogramFloorDb .. 0 dB of full
// scale, the amplitude scaled as in a Spectrum.
struct SpectrogramParameters {
  int size = 1024;
  int hop = 512;
  WindowFunction window = WindowFunction::Hann;
  double top = 0;   // Hz; 0 or anything above half the rate: half the rate
  int channel = 0;  // 1 or 2; 0 averages the channels
  bool operator==(const SpectrogramParameters&) const = default;
};

inline constexpr double kSpectrogramFloorDb = -120.0;
inline constexpr int kMaxSpectrogramHop = 1 << 20;

std::int64_t SpectrogramColumns(std::int64_t frameCount, int hop);
// Bins 0 .. the one nearest the top frequency.
int SpectrogramRows(const SpectrogramParameters& parameters, std::int32_t sampleRate);
// The frequency of row r, Hz.
double SpectrogramRowFrequency(const SpectrogramParameters& parameters, std::int32_t sampleRate, double row);
std::uint8_t SpectrogramLevelIndex(double decibels);
double SpectrogramIndexDecibels(int index);

// The colour of a level index: black through blue, purple, red, orange and yellow to white,
// each brighter than the one before.
struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};
Rgb SpectrogramColour(int index);
const std::array<Rgb, 256>& SpectrogramPalette();

// What one thread needs to compute columns: its transform, the window and a frame buffer.
class SpectrogramWorker {
 public:
  explicit SpectrogramWorker(const SpectrogramParameters& parameters);
  // Columns first .. first+count-1, rows 0 .. rows-1: cell (c, r) of them goes to
  // out[c x columnStride + r x rowStride]. False on a read error.
  bool Compute(const AnalysisFrames& source, std::int64_t first, int count, int rows, std::uint8_t* out,
               std::ptrdiff_t columnStride, std::ptrdiff_t rowStride);

 private:
  SpectrogramParameters parameters_;
  RealTransform transform_;
  std::vector<float> window_;
  std::vector<float> frames_;
  std::vector<float> power_;          // one column's
  std::vector<std::uint8_t> levels_;
  std::vector<std::uint8_t> gathered_;  // a run of columns' levels, row after row
  float gainSquared_ = 0;
};

// The whole picture as the command line writes it, one row of pixels per bin with the top
// frequency in the first row: width = columns, height = rows, computed on up to threads
// threads. Empty on a read error.
// Cells made without a value: every cell of a picture is computed, and the threads that
// compute them are the first to touch their pages, side by side instead of one at a time.
template <class T>
struct UnsetCellAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnsetCellAllocator<U>;
  };
  UnsetCellAllocator() = default;
  template <class U>
  UnsetCellAllocator(const UnsetCellAllocator<U>&) {}
  template <class U>
  void construct(U* p) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};
struct SpectrogramImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t, UnsetCellAllocator<std::uint8_t>> indices;  // row after row, width each
};
SpectrogramImage ComputeSpectrogramImage(const AnalysisFrames& source, const SpectrogramParameters& parameters,
                                         unsigned threads);

}  // namespace tarvelo
