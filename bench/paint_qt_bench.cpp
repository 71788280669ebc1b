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
#include "qt_bench_application.h"

namespace {

std::vector<std::uint8_t> StereoTone(std::int32_t frames) {
  const std::uint32_t dataSize = std::uint32_t(frames) * 4;
  std::vector<std::uint8_t> b;
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
  };
  auto text = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  text("RIFF");
  put(36 + dataSize, 4);
  text("WAVE");
  text("fmt ");
  put(16, 4);
  put(1, 2);
  put(2, 2);
  put(44100, 4);
  put(44100 * 4, 4);
  put(4, 2);
  put(16, 2);
  text("data");
  put(dataSize, 4);
  for (std::int32_t n = 0; n < frames; ++n) {
    const double t = double(n) / 44100.0;
    put(std::uint16_t(std::int16_t(20000 * std::sin(2 * std::numbers::pi * 440 * t))), 2);
    put(std::uint16_t(std::int16_t(15000 * std::sin(2 * std::numbers::pi * 1234 * t) + 5000 * std::sin(n))), 2);
  }
  return b;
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
  state.view.previewState = 2;
  state.view.previewStart = 20000;
  state.view.previewEnd = 90000;
  state.view.selectionMode = 20;
  state.view.selectionAnchor = 100;
  state.view.selectionEnd = 700;
  QImage image(1024, 725, QImage::Format_RGB32);
  for (auto _ : run) {
    image.fill(Qt::white);
    QPainter painter(&image);
    tarvelo::gui::PaintView(state, painter, image.width(), image.height());
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PaintStereoView)->Unit(benchmark::kMillisecond);

}  // namespace
