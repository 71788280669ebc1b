// A full repaint of a stereo view (strip, both channels, every guide line, a selection)
// into an offscreen image of the window's client size: what a drag repaints each move.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>
#include <numbers>

#include "program/program_state.h"
#include "document/document.h"
#include "document/wave_reader.h"
#include "program/plain_host.h"
#include "view/qt/paint_view.h"
#include "bench_wave.h"
#include "qt_bench_application.h"

namespace {

// The left channel is a plain 440 Hz sine, while the right adds sin(n), one radian per sample or
// about 7019 Hz, to a 1234 Hz tone. Its peaks stay within 15000 + 5000 = 20000, inside 16 bits.
std::vector<std::uint8_t> StereoTone(std::int32_t frames) {
  return tarvelo::bench::Wave16(2, 44100, std::uint32_t(frames), [](std::uint32_t n, int c) {
    const double t = double(n) / 44100.0;
    return c == 0 ? 20000 * std::sin(2 * std::numbers::pi * 440 * t)
                  : 15000 * std::sin(2 * std::numbers::pi * 1234 * t) + 5000 * std::sin(double(n));
  });
}

void BM_PaintStereoView(benchmark::State& run) {
  tarvelo::bench::EnsureQtApplication();
  tarvelo::PlainHost host;
  tarvelo::ProgramState state(host);
  const std::vector<std::uint8_t> bytes = StereoTone(44100 * 5);
  if (tarvelo::ReadWaveMemory(state, bytes, "tone.wav") != 0) {
    run.SkipWithError("the tone did not open");
    return;
  }
  // Set directly on the state, with no mouse or menu, so every iteration starts from the same
  // preview and selection.
  state.view.previewState = 2;
  state.view.previewStart = 20000;
  state.view.previewEnd = 90000;
  state.view.selectionMode = 20;
  state.view.selectionAnchor = 100;
  state.view.selectionEnd = 700;
  QImage image(1024, 725, QImage::Format_RGB32);
  for (auto _ : run) {
    // Clearing belongs to the measured time and keeps each picture from being drawn over the last.
    image.fill(Qt::white);
    QPainter painter(&image);
    tarvelo::gui::PaintView(state, painter, image.width(), image.height());
    // Painting must be finished before the image's bits are looked at.
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PaintStereoView)->Unit(benchmark::kMillisecond);

}  // namespace
