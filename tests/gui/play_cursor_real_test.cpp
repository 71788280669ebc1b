// The play cursor against a real device, on the private sound server of tools/test: at the
// moments of a loop playback the cursor stands within 20 ms of the frame the device reports
// as played, and it moves more than 30 times a second. Skipped without that server.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <numeric>

#include "audio/playback.h"
#include "engine/selection_test_sound.h"
#include "document/open_sound_file.h"
#include "gui/gui_session.h"
#include "platform/qt/qt_wave_audio.h"
#include "view/view_zoom.h"

namespace tarvelo::test {
namespace {

bool PrivateServerRuns() {
  int code = 0;
  const std::string info = RunCommand("LC_ALL=C LANGUAGE=C pactl info 2>/dev/null", &code);  // its own words, whatever the tests speak
  return code == 0 && info.find("Default Sink: tarvelo_null") != std::string::npos;
}

TEST(RealSoundServer, ThePlayCursorKeepsUpWithTheDevice) {
  if (!HaveProgram("pactl") || !PrivateServerRuns()) GTEST_SKIP() << "no private sound server (tools/test starts one)";
  GuiSession s;
  gui::QtWaveAudio devices;
  s.host.SetWaveDevices(&devices);
  constexpr int kRate = 44100, kFrames = 2 * kRate;
  const std::string path = s.dir.file("tono.wav");
  WriteBytes(path, MakeWave(2, 16, kRate, kFrames, Sine(kRate / 441, 20000)));
  OpenSoundFile(s.state, path);
  ASSERT_TRUE(s.state.document.isOpen);
  s.window->show();
  // The whole sound in the view, which the loop then plays round and round.
  ZoomView(s.state, ZoomStep::All, s.window->Client()->width());
  s.window->MenuItem("cm_Reproducir_Bucle")->trigger();
  ASSERT_TRUE(IsAudioBusy(s.state));

  // Samples at moments of their own, not the cursor's: how far from the played frame the
  // cursor stands, and how often it moved.
  std::vector<double> lags;
  int moves = 0;
  std::int64_t last = -1;
  QElapsedTimer clock;
  QTimer sampler;
  sampler.setTimerType(Qt::PreciseTimer);
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    const std::int64_t played = PlayingFrame(s.state), cursor = s.state.view.playCursor;
    if (played < 0 || cursor < 0) return;
    if (!clock.isValid()) clock.start();
    if (cursor != last) ++moves;
    last = cursor;
    // How far the cursor stands from the played frame, either way, round the loop.
    std::int64_t apart = (cursor - played + kFrames) % kFrames;
    if (apart > kFrames / 2) apart = kFrames - apart;
    lags.push_back(double(apart) * 1000 / kRate);
  });
  sampler.start(7);
  QElapsedTimer running;
  running.start();
  while (running.elapsed() < 2500) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  sampler.stop();
  const double seconds = clock.isValid() ? clock.elapsed() / 1000.0 : 0;
  s.window->MenuItem("cm_Parar")->trigger();
  for (QElapsedTimer t; !t.isValid() || (IsAudioBusy(s.state) && t.elapsed() < 3000);) {
    if (!t.isValid()) t.start();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  EXPECT_FALSE(IsAudioBusy(s.state));

  ASSERT_GT(lags.size(), 100u) << "the device told its played position";
  std::sort(lags.begin(), lags.end());
  const double mean = std::accumulate(lags.begin(), lags.end(), 0.0) / double(lags.size());
  const double p99 = lags[lags.size() * 99 / 100];
  std::printf("cursor apart from the played frame: mean %.1f ms, 95%% %.1f ms, 99%% %.1f ms, most %.1f ms; "
              "%.0f moves a second\n",
              mean, lags[lags.size() * 95 / 100], p99, lags.back(), moves / seconds);
  // A shared machine may hold the event loop back for a tick now and then: the bound is on
  // all but the rarest moments, and no moment may see the cursor stalled.
  EXPECT_LE(p99, 20.0) << "the cursor stood too far from what plays";
  EXPECT_LE(lags.back(), 60.0) << "the cursor stalled";
  EXPECT_GT(moves / seconds, 30.0);
  s.host.SetWaveDevices(&s.audio);
}

}  // namespace
}  // namespace tarvelo::test
