#include "analysis/spectrogram.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>

#include "analysis/analysis_frames.h"
#include "document/number_text.h"
#include "platform/worker_pool.h"

namespace tarvelo {

namespace {

// log2 to within 0.005 (0.015 dB of power), several times faster than the library's: a long
// sound has tens of millions of cells.
inline float FastLog2(float x) {
  const auto bits = std::bit_cast<std::int32_t>(x);
  const float exponent = float(((bits >> 23) & 255) - 127);
  const float m = std::bit_cast<float>((bits & 0x7FFFFF) | 0x3F800000);
  return exponent + (-0.34484843f * m + 2.02466578f) * m - 0.67487759f;
}

constexpr int kColumnsPerRead = 128;
constexpr int kColumnsPerRun = 64;  // kColumnsPerRead is a multiple of it

}  // namespace

std::int64_t SpectrogramColumns(std::int64_t frameCount, int hop) {
  return hop <= 0 || frameCount <= 0 ? 0 : (frameCount + hop - 1) / hop;
}

int SpectrogramRows(const SpectrogramParameters& p, std::int32_t sampleRate) {
  const int half = p.size / 2;
  if (p.top <= 0 || sampleRate <= 0 || p.top >= sampleRate / 2.0) return half + 1;
  return int(std::clamp<std::int64_t>(RoundToInt64(p.top * p.size / sampleRate), 1, half)) + 1;
}

double SpectrogramRowFrequency(const SpectrogramParameters& p, std::int32_t sampleRate, double row) {
  return row * sampleRate / p.size;
}

std::uint8_t SpectrogramLevelIndex(double decibels) {
  const double x = (decibels - kSpectrogramFloorDb) / -kSpectrogramFloorDb * 255.0;
  return std::uint8_t(std::lround(std::clamp(x, 0.0, 255.0)));
}

double SpectrogramIndexDecibels(int index) { return kSpectrogramFloorDb * (1.0 - index / 255.0); }

Rgb SpectrogramColour(int index) {
  struct Stop {
    double at;
    double r, g, b;
  };
  // Luminance rises along every segment, so brighter always means louder.
  static constexpr Stop kStops[] = {{0.0, 0, 0, 0},        {0.2, 30, 0, 100},   {0.4, 140, 0, 140},
                                    {0.6, 230, 50, 30},    {0.8, 255, 180, 0},  {1.0, 255, 255, 255}};
  const double t = std::clamp(index, 0, 255) / 255.0;
  std::size_t k = 1;
  while (k + 1 < std::size(kStops) && t > kStops[k].at) ++k;
  const Stop& a = kStops[k - 1];
  const Stop& b = kStops[k];
  const double f = (t - a.at) / (b.at - a.at);
  auto mix = [f](double x, double y) { return std::uint8_t(std::lround(x + (y - x) * f)); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

const std::array<Rgb, 256>& SpectrogramPalette() {
  static const std::array<Rgb, 256> palette = [] {
    std::array<Rgb, 256> p;
    for (int i = 0; i < 256; ++i) p[std::size_t(i)] = SpectrogramColour(i);
    return p;
  }();
  return palette;
}

SpectrogramWorker::SpectrogramWorker(const SpectrogramParameters& parameters)
    : parameters_(parameters),
      transform_(parameters.size),
      window_(WindowCoefficients(parameters.window, parameters.size)),
      frames_(std::size_t(std::int64_t(kColumnsPerRead - 1) * std::max(parameters.hop, 1) + parameters.size)),
      power_(std::size_t(parameters.size / 2 + 1)),
      levels_(std::size_t(parameters.size / 2 + 1)),
      gathered_(std::size_t(parameters.size / 2 + 1) * kColumnsPerRun) {
  double sum = 0;
  for (float v : window_) sum += v;
  gainSquared_ = float(4.0 / (sum * sum));
}

bool SpectrogramWorker::Compute(const AnalysisFrames& source, std::int64_t first, int count, int rows,
                                std::uint8_t* out, std::ptrdiff_t columnStride, std::ptrdiff_t rowStride) {
  const int size = parameters_.size;
  const std::int64_t hop = std::max(parameters_.hop, 1);
  std::span<float> in = transform_.input();
  // dB = 10 log10(power x gain^2) = k log2(power) + offset; index = (dB - floor) x 255 / -floor.
  const float perDb = float(255.0 / -kSpectrogramFloorDb);
  const float slope = float(10.0 * std::log10(2.0)) * perDb;
  const float offset = float((10.0 * std::log10(double(gainSquared_)) - kSpectrogramFloorDb) * perDb) + 0.5f;
  for (int done = 0; done < count;) {
    const int n = std::min(kColumnsPerRead, count - done);
    const std::int64_t start = (first + done) * hop - size / 2;
    // The frames every window of these columns covers, read once.
    const std::size_t span = std::size_t((n - 1) * hop + size);
    std::span<float> frames(frames_.data(), span);
    if (hop <= size) {
      if (!source.Read(start, frames, parameters_.channel)) return false;
    }
    for (int c = 0; c < n; ++c) {
      if (hop <= size) {
        const float* x = frames_.data() + std::size_t(c * hop);
        for (int i = 0; i < size; ++i) in[std::size_t(i)] = x[i] * window_[std::size_t(i)];
      } else {
        if (!source.Read(start + c * hop, in, parameters_.channel)) return false;
        for (int i = 0; i < size; ++i) in[std::size_t(i)] *= window_[std::size_t(i)];
      }
      transform_.Run();
      const auto bins = transform_.output();
      // The powers, then the levels, each in a row of its own so that both loops vectorise;
      // then the levels to their cells.
      const float* bin = reinterpret_cast<const float*>(bins.data());
      float* power = power_.data();
      for (int r = 0; r < rows; ++r) power[r] = bin[2 * r] * bin[2 * r] + bin[2 * r + 1] * bin[2 * r + 1] + 1e-30f;
      std::uint8_t* levels = levels_.data();
      for (int r = 0; r < rows; ++r)
        levels[r] = std::uint8_t(int(std::clamp(slope * FastLog2(power[r]) + offset, 0.0f, 255.0f)));
      std::uint8_t* cell = out + std::ptrdiff_t(done + c) * columnStride;
      if (rowStride == 1) {
        std::copy_n(levels_.data(), rows, cell);
      } else {
        // Gathered row by row, then written out a run of columns per row at a time: one cell
        // per row and column straight into the picture costs a page per row for every cell.
        std::uint8_t* gathered = gathered_.data() + (c % kColumnsPerRun);
        for (int r = 0; r < rows; ++r) gathered[std::size_t(r) * kColumnsPerRun] = levels_[std::size_t(r)];
        if (const int run = c % kColumnsPerRun + 1; run == kColumnsPerRun || c + 1 == n) {
          std::uint8_t* left = cell - std::ptrdiff_t(run - 1) * columnStride;
          for (int r = 0; r < rows; ++r) {
            const std::uint8_t* from = gathered_.data() + std::size_t(r) * kColumnsPerRun;
            std::uint8_t* to = left + std::ptrdiff_t(r) * rowStride;
            if (columnStride == 1) {
              std::copy_n(from, run, to);
            } else {
              for (int k = 0; k < run; ++k) to[std::ptrdiff_t(k) * columnStride] = from[k];
            }
          }
        }
      }
    }
    done += n;
  }
  return true;
}

SpectrogramImage ComputeSpectrogramImage(const AnalysisFrames& source, const SpectrogramParameters& parameters,
                                         unsigned threads) {
  SpectrogramImage image;
  const std::int64_t columns = SpectrogramColumns(source.frameCount(), parameters.hop);
  const int rows = SpectrogramRows(parameters, source.sampleRate());
  if (columns <= 0 || columns > (std::int64_t(1) << 30) / rows) return image;
  image.width = int(columns);
  image.height = rows;
  image.indices.resize(std::size_t(columns) * std::size_t(rows));  // each cell written below

  constexpr int kBlock = 256;  // columns per job
  const std::int64_t blocks = (columns + kBlock - 1) / kBlock;
  threads = unsigned(std::clamp<std::int64_t>(threads, 1, blocks));
  // Made here, not on the threads: the workers allocate nothing.
  std::vector<std::unique_ptr<SpectrogramWorker>> workers;
  for (unsigned t = 0; t < threads; ++t) workers.push_back(std::make_unique<SpectrogramWorker>(parameters));
  std::atomic<std::int64_t> next{0};
  std::atomic<unsigned> seat{0};
  std::atomic<bool> failed{false};
  auto work = [&] {
    const unsigned me = seat.fetch_add(1);
    SpectrogramWorker& worker = *workers[me];
    for (std::int64_t b; (b = next.fetch_add(1)) < blocks && !failed;) {
      const std::int64_t first = b * kBlock;
      const int n = int(std::min<std::int64_t>(kBlock, columns - first));
      // Straight into the picture's rows, the top frequency first: one column touches one
      // cache line per row, and the next column the same lines.
      std::uint8_t* bottomLeft = image.indices.data() + std::size_t(rows - 1) * std::size_t(columns) + std::size_t(first);
      if (!worker.Compute(source, first, n, rows, bottomLeft, 1, -std::ptrdiff_t(columns))) failed = true;
    }
  };
  if (threads == 1) {
    work();
  } else {
    WorkerPool pool;
    const unsigned started = pool.Start(threads, work);
    if (started == 0) work();
    pool.Join();
  }
  if (failed) return SpectrogramImage{};
  return image;
}

}  // namespace tarvelo
