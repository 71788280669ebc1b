// The view's real painting at 1920 columns at every zoom, a zoom step until drawn, and one
// tick of the play cursor, over the sound named by TARVELO_BENCH_LONG_WAV (bench/zoom_bench.sh
// makes a 4 GB, 6.8-hour one); without it a 10-minute stereo sound in memory stands in.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <random>

#include "audio/playback.h"
#include "document/wave_reader.h"
#include "program/plain_host.h"
#include "program/program_state.h"
#include "qt_bench_application.h"
#include "view/qt/paint_view.h"
#include "audio/qt/play_cursor_follower.h"
#include "view/view_zoom.h"

namespace tarvelo {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;

std::vector<std::uint8_t> TenMinutes() {
  const std::uint32_t frames = 44100 * 600, data = frames * 4;
  std::vector<std::uint8_t> b;
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
  };
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  put(36 + data, 4);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put(16, 4), put(1, 2), put(2, 2), put(44100, 4), put(44100 * 4, 4), put(4, 2), put(16, 2);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put(data, 4);
  std::mt19937 random(3);
  for (std::uint32_t n = 0; n < frames * 2; ++n) put(std::uint16_t(std::int16_t(random() % 40000 - 20000)), 2);
  return b;
}

struct Sound {
  PlainHost host;
  ProgramState state{host};
  std::vector<std::uint8_t> bytes;
  bool open = false;
  Sound() {
    const char* named = std::getenv("TARVELO_BENCH_LONG_WAV");
    if (named != nullptr) {
      open = ReadWaveFile(state, named) == 0;
    } else {
      bytes = TenMinutes();
      open = ReadWaveMemory(state, bytes, "ten-minutes.wav") == 0;
    }
  }
};

Sound& TheSound() {
  static Sound sound;
  return sound;
}

// Arg: frames a column x 32 (32 is one frame a column); 0 the whole sound.
double FramesPerColumn(const ProgramState& state, std::int64_t arg) {
  return arg == 0 ? double(state.document.sampleCount) / kWidth : double(arg) / 32;
}

void Paint(ProgramState& state, QImage& image) {
  image.fill(Qt::white);
  QPainter painter(&image);
  gui::PaintView(state, painter, kWidth, kHeight);
}

void BM_PaintAtZoom(benchmark::State& run) {
  bench::EnsureQtApplication();
  Sound& sound = TheSound();
  if (!sound.open) return run.SkipWithError("the sound did not open");
  ProgramState& state = sound.state;
  const double fpc = FramesPerColumn(state, run.range(0));
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  std::mt19937_64 random(5);
  const double shown = kWidth * fpc;
  const std::int64_t span = std::max<std::int64_t>(1, std::int64_t(state.document.sampleCount - shown));
  for (auto _ : run) {
    run.PauseTiming();
    ApplyViewMapping(state, {std::int64_t(random() % std::uint64_t(span)), fpc}, kWidth);
    run.ResumeTiming();
    Paint(state, image);
  }
  run.counters["frames_per_column"] = state.view.framesPerColumn;
}
double Slowest(const std::vector<double>& times) { return *std::max_element(times.begin(), times.end()); }
BENCHMARK(BM_PaintAtZoom)
    ->Arg(1)
    ->Arg(32)
    ->Arg(32 * 64)
    ->Arg(32 * 4096)
    ->Arg(0)
    ->ComputeStatistics("max", Slowest)
    ->Unit(benchmark::kMillisecond);

// A Ctrl+wheel notch in or out at a random place: the new mapping, the view's frames loaded
// and the picture drawn.
void BM_ZoomStepUntilDrawn(benchmark::State& run) {
  bench::EnsureQtApplication();
  Sound& sound = TheSound();
  if (!sound.open) return run.SkipWithError("the sound did not open");
  ProgramState& state = sound.state;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  std::mt19937_64 random(6);
  ZoomView(state, ZoomStep::All, kWidth);
  int direction = 120;
  for (auto _ : run) {
    if (state.view.framesPerColumn <= kFinestFramesPerColumn) direction = -120;
    if (state.view.framesPerColumn >= double(state.document.sampleCount) / kWidth) direction = 120;
    ZoomViewByWheel(state, direction, double(random() % kWidth), kWidth);
    Paint(state, image);
  }
}
BENCHMARK(BM_ZoomStepUntilDrawn)->ComputeStatistics("max", Slowest)->Unit(benchmark::kMillisecond);

// One tick of the play cursor at 40 a second: the frame heard, the follow, and the repaint
// of the few columns it leaves and enters, at the whole-sound zoom.
void BM_PlayCursorTick(benchmark::State& run) {
  bench::EnsureQtApplication();
  Sound& sound = TheSound();
  if (!sound.open) return run.SkipWithError("the sound did not open");
  ProgramState& state = sound.state;
  ZoomView(state, ZoomStep::All, kWidth);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  std::int64_t frame = 0;
  for (auto _ : run) {
    frame = (frame + 1103) % state.document.sampleCount;
    FollowPlayCursor(state, frame, kWidth);
    const gui::PlayCursorColumns at = gui::PlayCursorAt(state, kWidth);
    QPainter painter(&image);
    painter.setClipRegion(QRegion(at.view - 1, 0, 3, kHeight) + QRegion(at.strip - 1, 0, 3, kHeight));
    gui::PaintView(state, painter, kWidth, kHeight);
  }
  EndPlayCursor(state);
}
BENCHMARK(BM_PlayCursorTick)->ComputeStatistics("max", Slowest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelo
