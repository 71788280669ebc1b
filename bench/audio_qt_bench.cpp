// Playback and recording for real through the sound server, measured at the sink's
// monitor (the default input of the private server that bench/audio_bench.sh starts):
// the time from the play command to the first sample heard, the time from Stop to
// silence, and 60-second runs (underruns, gaps, the recording's length and continuity).
// Skipped when no such server runs. Times include the capture's own latency, so they are
// upper bounds.
#include <benchmark/benchmark.h>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QProcess>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>
#include <unistd.h>
#include <vector>

#include "audio/playback.h"
#include "audio/recording.h"
#include "document/open_sound_file.h"
#include "platform/qt/qt_wave_audio.h"
#include "program/plain_host.h"
#include "program/program_state.h"
#include "qt_bench_application.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate = 44100;
constexpr double kHz = 440;
constexpr int kLoud = 1000;  // a 16-bit sample louder than this is sound, not silence

// Asks pactl for the server's details and looks for the private sink's name. With no pactl or no
// server the output lacks that name, so the answer is false and the benchmarks skip instead of
// playing on the user's own device.
bool PrivateServer() {
  FILE* p = popen("pactl info 2>/dev/null", "r");
  if (p == nullptr) return false;
  std::string out;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, p) != nullptr) out += buffer;
  pclose(p);
  return out.find("Default Sink: tarvelo_null") != std::string::npos;
}

// A 16-bit mono WAV file of a sine, in the system's temporary directory.
std::string WriteTone(double seconds, const char* name) {
  const std::uint32_t frames = std::uint32_t(seconds * kRate);
  std::vector<std::uint8_t> b;
  // Lowest byte first, as WAV wants: 44100 is 0xAC44, so put(44100, 4) gives 44 AC 00 00.
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
  };
  auto text = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  text("RIFF");
  // Counts everything after this field: 36 header bytes and the samples. Three seconds are 132300
  // frames, so 264600 bytes of data and 264636 here.
  put(36 + frames * 2, 4);
  text("WAVE");
  text("fmt ");
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(kRate, 4);
  put(kRate * 2, 4);
  put(2, 2);
  put(16, 2);
  text("data");
  put(frames * 2, 4);
  // The sine starts at zero and climbs quickly: sample 1 is about 752 and sample 2 about 1501, so
  // at full volume the onset passes kLoud two samples in.
  for (std::uint32_t n = 0; n < frames; ++n)
    put(std::uint16_t(std::int16_t(std::lround(12000 * std::sin(2 * std::numbers::pi * kHz * n / kRate)))), 2);
  const std::string path = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(b.data(), 1, b.size(), f);
  std::fclose(f);
  return path;
}

// The engine's host with the real devices; notices come back through the event loop.
struct BenchHost : tarvelo::PlainHost {
  tarvelo::WaveAudio* WaveDevices() override { return &audio; }
  // Queued, so OnWaveNotice runs later from the event loop and not inside the device's call.
  // Notices wait until the loop is turned, which RunUntil does here.
  void PostWaveNotice(tarvelo::WaveNotice notice) override {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [this, notice] { tarvelo::OnWaveNotice(*state, notice); }, Qt::QueuedConnection);
  }
  tarvelo::gui::QtWaveAudio audio;
  tarvelo::ProgramState* state = nullptr;
};

// The host must be declared before the state, which is built from it and destroyed ahead of it.
// Each needs the other, so the pointer back is filled in once both exist.
struct Session {
  Session() { host.state = &state; }
  BenchHost host;
  tarvelo::ProgramState state{host};
};

// The default input (the sink's monitor), 16-bit mono, with the arrival time of each read.
class Monitor {
 public:
  Monitor() {
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    source_ = new QAudioSource(QMediaDevices::defaultAudioInput(), format);
    source_->setBufferSize(kRate * 2 / 100);  // 10 ms: arrival times close to the sound's
    io_ = source_->start();
    // With source_ as the context object, deleting it in the destructor also drops this
    // connection, so the lambda cannot run on a Monitor that is gone.
    if (io_ != nullptr)
      QObject::connect(io_, &QIODevice::readyRead, source_, [this] {
        const QByteArray bytes = io_->readAll();
        const auto* s = reinterpret_cast<const std::int16_t*>(bytes.constData());
        samples.insert(samples.end(), s, s + bytes.size() / 2);
        arrivals.push_back({samples.size(), Clock::now()});
      });
  }
  ~Monitor() {
    source_->stop();
    delete source_;
  }
  bool ok() const { return io_ != nullptr; }
  // When the read that brought sample index i arrived.
  Clock::time_point ArrivalOf(std::size_t i) const {
    // Each entry holds the sample count after its read. With reads of 441 samples the ends are
    // 441, 882 and so on; index 500 is passed over by the first and found in the second. An index
    // not captured yet gets the present time.
    for (const auto& [end, at] : arrivals)
      if (end > i) return at;
    return Clock::now();
  }
  std::vector<std::int16_t> samples;
  std::vector<std::pair<std::size_t, Clock::time_point>> arrivals;

 private:
  QAudioSource* source_ = nullptr;
  QIODevice* io_ = nullptr;
};

// Runs the event loop until done() or the time is up.
bool RunUntil(const std::function<bool()>& done, double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before the clock, so one that came true in the last turn still counts.
  // A condition that is always false makes a timed wait that keeps events flowing.
  while (!done()) {
    if (Clock::now() > end) return false;
    // Monitor's reads and the queued wave notices are both delivered in here, so a plain sleep in
    // place of RunUntil would leave samples unread and their arrival times late.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    usleep(500);
  }
  return true;
}

std::size_t FirstLoud(const std::vector<std::int16_t>& s, std::size_t from) {
  for (std::size_t i = from; i < s.size(); ++i)
    if (std::abs(int(s[i])) > kLoud) return i;
  return s.size();
}

// Rising zero crossings whose distance is off the tone's period by more than two samples:
// a gap, a repeat or a jump of phase between them.
int PhaseJumps(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to, double rate) {
  // About 100.23 samples at 44100 Hz, not a whole number, hence the fractional crossings below.
  const double period = rate / kHz;
  double last = -1;
  int jumps = 0;
  for (std::size_t i = from + 1; i < to; ++i)
    if (s[i - 1] < 0 && s[i] >= 0) {
      // A straight line between the two samples places the crossing: -300 followed by 452 gives
      // 300 / 752, about 0.4 of a sample after i - 1.
      const double at = double(i - 1) + double(-s[i - 1]) / double(s[i] - s[i - 1]);
      // The first crossing only sets last. Three lost samples shorten the distance to about 97.2,
      // which is 3 off and counts.
      if (last >= 0 && std::abs(at - last - period) > 2) ++jumps;
      last = at;
    }
  return jumps;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_PlayLatencyAndStop(benchmark::State& run) {
  tarvelo::bench::EnsureQtApplication();
  if (!PrivateServer()) return run.SkipWithError("no private sound server (bench/audio_bench.sh starts one)");
  const std::string tone = WriteTone(3, "tarvelo-bench-tone3.wav");
  double firstTotal = 0, silenceTotal = 0, worstFirst = 0, worstSilence = 0;
  int runs = 0;
  for (auto _ : run) {
    Session s;
    tarvelo::OpenSoundFile(s.state, tone);
    Monitor monitor;
    if (!monitor.ok()) return run.SkipWithError("no input");
    RunUntil([] { return false; }, 0.3);  // the capture settles
    const std::size_t before = monitor.samples.size();
    const auto play = Clock::now();
    tarvelo::StartPlayback(s.state, tarvelo::PlayAll);
    if (!RunUntil([&] { return FirstLoud(monitor.samples, before) < monitor.samples.size(); }, 3))
      return run.SkipWithError("nothing heard");
    const double first = Ms(monitor.ArrivalOf(FirstLoud(monitor.samples, before)) - play);
    RunUntil([] { return false; }, 0.5);
    // Sound already on its way when Stop is called arrives at indexes from here on, and the last
    // loud one among them marks the start of silence.
    const std::size_t atStop = monitor.samples.size();
    const auto stop = Clock::now();
    tarvelo::StopAudio(s.state);
    RunUntil([] { return false; }, 0.5);
    std::size_t lastLoud = atStop;
    for (std::size_t i = atStop; i < monitor.samples.size(); ++i)
      if (std::abs(int(monitor.samples[i])) > kLoud) lastLoud = i;
    const double silence = Ms(monitor.ArrivalOf(lastLoud) - stop);
    // Manual time is in seconds: 40 ms to the first sample and 60 ms to silence report as 0.1.
    run.SetIterationTime((first + silence) / 1000);
    firstTotal += first;
    silenceTotal += silence;
    worstFirst = std::max(worstFirst, first);
    worstSilence = std::max(worstSilence, silence);
    ++runs;
  }
  run.counters["first_sample_ms"] = firstTotal / runs;
  run.counters["first_sample_worst_ms"] = worstFirst;
  run.counters["silence_after_stop_ms"] = silenceTotal / runs;
  run.counters["silence_worst_ms"] = worstSilence;
}

double LongSeconds() {
  const char* s = std::getenv("AUDIO_BENCH_SECONDS");
  return s != nullptr ? std::atof(s) : 60;
}

void BM_PlayLong(benchmark::State& run) {
  tarvelo::bench::EnsureQtApplication();
  if (!PrivateServer()) return run.SkipWithError("no private sound server (bench/audio_bench.sh starts one)");
  const double seconds = LongSeconds();
  const std::string tone = WriteTone(seconds, "tarvelo-bench-long.wav");
  for (auto _ : run) {
    Session s;
    tarvelo::OpenSoundFile(s.state, tone);
    Monitor monitor;
    RunUntil([] { return false; }, 0.3);
    const std::size_t before = monitor.samples.size();
    const auto start = Clock::now();
    tarvelo::StartPlayback(s.state, tarvelo::PlayAll);
    RunUntil([&] { return !tarvelo::IsAudioBusy(s.state); }, seconds + 10);
    run.SetIterationTime(Ms(Clock::now() - start) / 1000);
    RunUntil([] { return false; }, 0.3);
    const std::size_t first = FirstLoud(monitor.samples, before);
    std::size_t last = first;
    // Narrows the check to the span between the first and last loud samples, leaving out the
    // silence around the tone. With nothing loud both are the end, and heard_s and phase_jumps
    // come out as 0.
    for (std::size_t i = first; i < monitor.samples.size(); ++i)
      if (std::abs(int(monitor.samples[i])) > kLoud) last = i;
    run.counters["underruns"] = s.host.audio.underruns();
    run.counters["heard_s"] = double(last - first) / kRate;
    run.counters["phase_jumps"] = PhaseJumps(monitor.samples, first, last, kRate);
  }
}

void BM_RecordLong(benchmark::State& run) {
  tarvelo::bench::EnsureQtApplication();
  if (!PrivateServer()) return run.SkipWithError("no private sound server (bench/audio_bench.sh starts one)");
  const double seconds = LongSeconds();
  // The player starts about a second before the recording, so 3 spare seconds keep the tone
  // sounding to the end: a 60-second run plays a 63-second file.
  const std::string tone = WriteTone(seconds + 3, "tarvelo-bench-source.wav");
  for (auto _ : run) {
    Session s;
    s.state.workFile.path = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/tarvelo-bench-rec.wav";
    QProcess player;
    player.start("paplay", {QString::fromStdString(tone)});
    RunUntil([] { return false; }, 1.0);
    const auto start = Clock::now();
    tarvelo::StartRecording(s.state, 1, 16, kRate, [] { return true; });
    RunUntil([&] { return Clock::now() - start >= std::chrono::duration<double>(seconds); }, seconds + 1);
    tarvelo::StopAudio(s.state);
    // Turns the loop until the state is no longer busy, or 5 seconds at most, so that the
    // recording can be finished before its file is read back.
    RunUntil([&] { return !tarvelo::IsAudioBusy(s.state); }, 5);
    run.SetIterationTime(Ms(Clock::now() - start) / 1000);
    player.kill();
    player.waitForFinished();
    // The recording, read back as the current sound's file.
    std::vector<std::int16_t> samples;
    if (FILE* f = std::fopen(s.state.workFile.path.c_str(), "rb")) {
      std::fseek(f, 134, SEEK_SET);
      std::int16_t buffer[4096];
      std::size_t n;
      while ((n = std::fread(buffer, 2, 4096, f)) > 0) samples.insert(samples.end(), buffer, buffer + n);
      std::fclose(f);
    }
    const double recorded = double(samples.size()) / kRate;
    run.counters["recorded_s"] = recorded;
    run.counters["off_by_ms"] = (recorded - seconds) * 1000;
    // About 185.8 ms, reported next to off_by_ms as a measure to judge it by.
    run.counters["one_buffer_ms"] = 8192.0 / kRate * 1000;  // 2048 frames per 11025 Hz
    const std::size_t first = FirstLoud(samples, 0);
    std::size_t last = first;
    for (std::size_t i = first; i < samples.size(); ++i)
      if (std::abs(int(samples[i])) > kLoud) last = i;
    run.counters["phase_jumps"] = PhaseJumps(samples, first, last, kRate);
    std::remove(s.state.workFile.path.c_str());
  }
}

}  // namespace

// Manual time makes the library use SetIterationTime, leaving out opening and settling. The
// iteration counts are fixed because otherwise it would repeat these slow runs until enough time
// had been gathered.
BENCHMARK(BM_PlayLatencyAndStop)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayLong)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_RecordLong)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
