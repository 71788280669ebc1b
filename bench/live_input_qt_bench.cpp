// The live panel for real through the sound server of bench/live_input_bench.sh: the time
// from a tone switched on in the server (a sine module loaded into the null sink, whose
// monitor is the default input) until the panel has painted the meter moved, and the
// processor time the listening and the panel take at 44100 Hz stereo while a tone plays.
// Skipped when no such server runs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "audio/listening.h"
#include "audio/live_input_analysis.h"
#include "audio/playback.h"
#include "audio/qt/live_input_panel.h"
#include "platform/qt/qt_wave_audio.h"
#include "program/plain_host.h"
#include "program/program_state.h"
#include "qt_bench_application.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kMovedDb = -40;  // the meter has moved: the last 10 ms peak above this

std::string Run(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, p) != nullptr) out += buffer;
    pclose(p);
  }
  return out;
}

bool PrivateServer() { return Run("pactl info 2>/dev/null").find("Default Sink: tarvelo_null") != std::string::npos; }

// The window's host as far as listening goes: notices through the event loop, the panel
// told of each block.
struct LiveHost : tarvelo::PlainHost {
  tarvelo::WaveAudio* WaveDevices() override { return &audio; }
  void PostWaveNotice(tarvelo::WaveNotice notice) override {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [this, notice] { tarvelo::OnWaveNotice(*state, notice); }, Qt::QueuedConnection);
  }
  void LiveInputChanged() override {
    if (panel != nullptr) panel->InputChanged();
  }
  tarvelo::gui::QtWaveAudio audio;
  tarvelo::ProgramState* state = nullptr;
  tarvelo::gui::LiveInputPanel* panel = nullptr;
};

struct LiveSession {
  LiveSession() : panel(state, nullptr) {
    host.state = &state;
    host.panel = &panel;
    panel.show();
  }
  ~LiveSession() {
    tarvelo::StopListening(state);
    host.panel = nullptr;
  }
  LiveHost host;
  tarvelo::ProgramState state{host};
  tarvelo::gui::LiveInputPanel panel;
};

void RunFor(
    double seconds, const std::function<bool()>& done = [] { return false; }) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (!done() && Clock::now() < end) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

std::string LoadTone() { return Run("pactl load-module module-sine sink=tarvelo_null frequency=440 2>/dev/null"); }

void BM_LiveInputSoundToScreen(benchmark::State& bench) {
  tarvelo::bench::EnsureQtApplication();
  if (!PrivateServer()) {
    bench.SkipWithError("no private sound server (bench/live_input_bench.sh starts one)");
    return;
  }
  double total = 0, worst = 0, command = 0;
  int measured = 0;
  for (auto _ : bench) {
    LiveSession s;
    if (tarvelo::StartListening(s.state, tarvelo::PcmFormat{2, 44100, 16}) != 0) {
      bench.SkipWithError("the input does not open");
      return;
    }
    RunFor(0.5);  // silence first
    const long long paintsBefore = s.panel.paints();
    const auto on = Clock::now();
    const std::string module = LoadTone();
    const auto loaded = Clock::now();
    // The first picture painted once the analysis holds the tone.
    long long paintsAtSound = -1;
    RunFor(2.0, [&] {
      const auto level = tarvelo::MeasureLevel(s.state.audio.listening.analysis, 0, 441);
      if (paintsAtSound < 0 && level.peakDb > kMovedDb) paintsAtSound = s.panel.paints();
      return paintsAtSound >= 0 && s.panel.paints() > paintsAtSound;
    });
    const auto painted = Clock::now();
    Run("pactl unload-module " + module);
    if (paintsAtSound < 0 || paintsBefore == s.panel.paints()) {
      bench.SkipWithError("the meter never moved");
      return;
    }
    const double ms = Ms(painted - on);
    total += ms;
    worst = std::max(worst, ms);
    command += Ms(loaded - on);
    ++measured;
  }
  bench.counters["sound_to_screen_ms_mean"] = total / measured;
  bench.counters["sound_to_screen_ms_worst"] = worst;
  bench.counters["of_which_pactl_ms_mean"] = command / measured;
}
BENCHMARK(BM_LiveInputSoundToScreen)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LiveInputPanelCpu(benchmark::State& bench) {
  tarvelo::bench::EnsureQtApplication();
  if (!PrivateServer()) {
    bench.SkipWithError("no private sound server (bench/live_input_bench.sh starts one)");
    return;
  }
  double share = 0;
  long long paints = 0;
  for (auto _ : bench) {
    LiveSession s;
    const std::string module = LoadTone();
    if (tarvelo::StartListening(s.state, tarvelo::PcmFormat{2, 44100, 16}) != 0) {
      bench.SkipWithError("the input does not open");
      return;
    }
    RunFor(0.5);
    const double cpu0 = CpuSeconds();
    const long long paints0 = s.panel.paints();
    const auto t0 = Clock::now();
    // The event loop waits for work as the window's does.
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    share = (CpuSeconds() - cpu0) / std::chrono::duration<double>(Clock::now() - t0).count();
    paints = s.panel.paints() - paints0;
    Run("pactl unload-module " + module);
  }
  bench.counters["cpu_percent_of_one_core"] = share * 100;
  bench.counters["pictures_per_second"] = double(paints) / 5;
}
BENCHMARK(BM_LiveInputPanelCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
