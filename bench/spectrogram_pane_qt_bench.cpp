// Scrolling the spectrogram pane once its tiles exist: one frame of a scroll is one paint of
// the pane, 1920 columns wide and 300 rows high, over tiles already computed, the view moved
// on by a tenth of its width each frame, 120 frames (two seconds of scrolling) and round
// again. 60 frames a second leave 16.7 ms a frame.
// Arguments: frames per column (1: the default view, one frame a column; 230: ten seconds
// across the 1920 columns), and 1 with the pitch line drawn over it.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>
#include <numbers>
#include <vector>

#include "analysis/qt/spectrogram_pane.h"
#include "analysis/spectrogram_tiles.h"
#include "document/wave_reader.h"
#include "program/plain_host.h"
#include "program/program_state.h"
#include "bench_wave.h"
#include "qt_bench_application.h"

namespace {

constexpr int kPaneWidth = 1920, kPaneHeight = 300;

// A minute of a 16-bit mono sound at 44100 Hz: a gliding tone over a steady one.
std::vector<std::uint8_t> Minute() {
  double phase = 0;
  return tarvelo::bench::Wave16(1, 44100, 60 * 44100, [&](std::uint32_t n, int) {
    const double t = n / 44100.0;
    phase += 2 * std::numbers::pi * (200 + 30 * t) / 44100.0;
    return 12000 * std::sin(phase) + 6000 * std::sin(2 * std::numbers::pi * 440 * t);
  });
}

void BM_ScrollSpectrogramPane(benchmark::State& run) {
  tarvelo::bench::EnsureQtApplication();
  tarvelo::PlainHost host;
  tarvelo::ProgramState state(host);
  static const std::vector<std::uint8_t> bytes = Minute();
  if (tarvelo::ReadWaveMemory(state, bytes, "minute.wav") != 0) {
    run.SkipWithError("the sound did not open");
    return;
  }
  tarvelo::gui::SpectrogramPane pane(state, nullptr);
  pane.resize(kPaneWidth, kPaneHeight);
  pane.SetShowPitch(run.range(1) != 0);
  state.view.framesPerColumn = double(run.range(0));
  const double across = kPaneWidth * state.view.framesPerColumn;
  const std::int32_t step = std::int32_t(across / 10);
  const std::int32_t last =
      std::int32_t(std::min(120.0 * step, std::max(0.0, state.document.sampleCount - across)));
  QImage image(kPaneWidth, kPaneHeight, QImage::Format_RGB32);
  // Every view the scroll passes through, painted once so that its tiles are asked for, then
  // waited for: what is timed is painting over tiles that exist.
  for (std::int32_t start = 0; start <= last; start += step) {
    state.view.viewStart = start;
    pane.render(&image);
  }
  pane.Tiles().WaitIdle();
  std::int32_t start = 0;
  for (auto _ : run) {
    state.view.viewStart = start;
    pane.render(&image);
    benchmark::DoNotOptimize(image.constBits());
    start = start + step > last ? 0 : start + step;
  }
  run.counters["kept_tiles"] = double(pane.Tiles().KeptTiles());
}
BENCHMARK(BM_ScrollSpectrogramPane)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({230, 0})
    ->Args({230, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
