// tarvelo-cli play and record: the engine's playback and recording on the real devices,
// under a QCoreApplication whose event loop carries the devices' notices.
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <sstream>
#include <iostream>
#include <string>
#include <unistd.h>

#include "audio/listening.h"
#include "audio/live_input_analysis.h"
#include "audio/playback.h"
#include "audio/recording.h"
#include "cli/audio_commands.h"
#include "cli/cli.h"
#include "document/document.h"
#include "document/format_code.h"
#include "document/open_sound_file.h"
#include "files/file_commands.h"
#include "platform/qt/qt_wave_audio.h"

namespace tarvelo::cli {

namespace {

// Counts what the engine hands the output device.
class CountingOutput : public WaveOutput {
 public:
  CountingOutput(std::unique_ptr<WaveOutput> inner, std::int64_t& bytes) : inner_(std::move(inner)), bytes_(bytes) {}
  void Write(WaveHeader& header) override {
    bytes_ += header.bufferLength;
    inner_->Write(header);
  }
  void Reset() override { inner_->Reset(); }

 private:
  std::unique_ptr<WaveOutput> inner_;
  std::int64_t& bytes_;
};

class CountingAudio : public WaveAudio {
 public:
  std::unique_ptr<WaveOutput> OpenOutput(const PcmFormat& format, WaveNoticePost post) override {
    auto output = devices_.OpenOutput(format, std::move(post));
    if (!output) return nullptr;
    return std::make_unique<CountingOutput>(std::move(output), bytesPlayed);
  }
  std::unique_ptr<WaveInput> OpenInput(const PcmFormat& format, WaveNoticePost post) override {
    return devices_.OpenInput(format, std::move(post));
  }
  int underruns() const { return devices_.underruns(); }
  std::int64_t bytesPlayed = 0;

 private:
  gui::QtWaveAudio devices_;
};

// The CLI's host with the real devices: each notice is handled from the event loop, which
// ends once no device is open any more.
class AudioHost : public CliHost {
 public:
  WaveAudio* WaveDevices() override { return &audio; }
  void PostWaveNotice(WaveNotice notice) override {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, notice] {
          OnWaveNotice(*state, notice);
          if (!IsAudioBusy(*state) && !IsListening(*state)) QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
  }
  CountingAudio audio;
  ProgramState* state = nullptr;
};

struct AudioSession {
  explicit AudioSession(const Arguments& args) : state(host, args.language()) { host.state = &state; }
  AudioHost host;
  ProgramState state;
};

// The number of the message the first box showed, or 0 for none.
int FirstBoxMessage(const ProgramState& state, const PlainHost& host) {
  if (host.boxes.empty()) return 0;
  const std::string& shown = host.boxes.front().text;
  for (int n = 1; n <= 3000; ++n) {
    const std::string text = ErrorText(state, n);  // as reported: with the file's name or value
    if (!text.empty() && shown.size() >= text.size() &&
        shown.compare(shown.size() - text.size(), text.size(), text) == 0)
      return n;
  }
  return -1;
}

// The stale notices of a close; and the sound server's client finishes with the closed
// stream before the application goes (Qt 6.4 aborts in the server library otherwise).
void Settle() {
  QTimer settle;
  settle.setSingleShot(true);
  QObject::connect(&settle, &QTimer::timeout, [] { QCoreApplication::exit(0); });
  settle.start(100);
  QCoreApplication::exec();
}

// Runs the event loop while a device is open; Ctrl-C acts as "Parar".
void RunWhileBusy(AudioSession& s) {
  if (!IsAudioBusy(s.state)) {
    StopListening(s.state);
    return;
  }
  QTimer interrupt;
  QObject::connect(&interrupt, &QTimer::timeout, [&s] {
    if (s.host.PollAbort()) StopAudio(s.state);
  });
  interrupt.start(50);
  QCoreApplication::exec();
  Settle();
}

// Qt 6.4's sound-server backend can abort while it is torn down at the end of the process,
// after every result was printed and every file closed; so the command ends the process
// itself once its own objects are gone, without that teardown.
[[noreturn]] void EndAudioCommand(int code) {
  std::cout.flush();
  std::fflush(nullptr);
  ::_exit(code);
}

int Play(const Arguments& args) {
  if (args.positionals().size() != 1) throw UsageError{TR_TEXT("Cli", "hace falta un ARCHIVO")};
  const std::string mode = args.get("mode").value_or("all");
  PlaybackMode playbackMode = PlayAll;
  if (mode == "view")
    playbackMode = PlayFromView;
  else if (mode == "summary")
    playbackMode = PlaySummarySelection;
  else if (mode != "all" && mode != "loop")
    throw UsageError{TR_TEXT("Cli", "--mode debe ser all, view, summary o loop")};
  AudioSession s(args);
  if (RefusedInput(s.state, args.positionals()[0])) return 1;
  CliHost::CatchTermination();
  ScratchWorkFile copy(s.state);  // where a file of another layout is converted to
  OpenSoundFile(s.state, args.positionals()[0]);
  copy.Unlink();
  if (!s.state.document.isOpen) return Fail(s.state, FirstBoxMessage(s.state, s.host));
  if (auto start = args.get("view")) s.state.view.viewStart = ParseInt(*start, "--view");
  if (auto range = args.get("summary")) {
    const auto comma = range->find(',');
    if (comma == std::string::npos) throw UsageError{TR_TEXT("Cli", "--summary necesita DESDE,HASTA")};
    s.state.view.previewStart = ParseInt(range->substr(0, comma), Translate(args.language(), TR_TEXT("Cli", "DESDE")));
    s.state.view.previewEnd = ParseInt(range->substr(comma + 1), Translate(args.language(), TR_TEXT("Cli", "HASTA")));
    s.state.view.previewState = 2;
  } else if (playbackMode == PlaySummarySelection) {
    throw UsageError{TR_TEXT("Cli", "--mode summary necesita --summary DESDE,HASTA")};
  }
  if (mode == "loop") {
    // Frames FROM to TO again and again, until Ctrl-C or for MS milliseconds.
    const auto range = args.get("loop");
    const auto comma = range ? range->find(',') : std::string::npos;
    if (comma == std::string::npos) throw UsageError{TR_TEXT("Cli", "--mode loop necesita --loop DESDE,HASTA")};
    const int from = ParseInt(range->substr(0, comma), Translate(args.language(), TR_TEXT("Cli", "DESDE")));
    const int to = ParseInt(range->substr(comma + 1), Translate(args.language(), TR_TEXT("Cli", "HASTA")));
    if (from < 0 || to <= from || to > s.state.document.sampleCount)
      throw UsageError{TR_TEXT("Cli", "--loop debe dar muestras del sonido, DESDE menor que HASTA, de 0 a %1"),
                       {std::to_string(s.state.document.sampleCount)}};
    StartLoopPlayback(s.state, from, to - from);
    if (auto ms = args.get("ms")) QTimer::singleShot(std::max(0, ParseInt(*ms, "--ms")), [&s] { StopAudio(s.state); });
  } else {
    StartPlayback(s.state, playbackMode);
  }
  RunWhileBusy(s);
  const int result = FirstBoxMessage(s.state, s.host);
  if (result != 0) return Fail(s.state, result);
  Print("result", "0");
  Print("pieces", std::to_string(s.state.audio.piecesQueued));
  Print("bytesPlayed", std::to_string(s.host.audio.bytesPlayed));
  Print("underruns", std::to_string(s.host.audio.underruns()));
  return 0;
}

int Record(const Arguments& args) {
  const int code = ParseInt(args.require("format"), "--format");
  if (code < 0 || code > 11) throw UsageError{TR_TEXT("Cli", "--format debe ser 0..11")};
  const int ms = ParseInt(args.require("ms"), "--ms");
  if (ms < 0) throw UsageError{TR_TEXT("Cli", "--ms debe ser 0 o más")};
  const std::string out = args.require("o");
  AudioSession s(args);
  // A name the recording could not be handed over to is refused before anything is recorded.
  if (const int refused = SaveDestinationResult(out); refused != kCopyDone)
    return FailText(CopyResultMessage(refused), CopyResultText(s.state, refused, out));
  // SIGTERM ends the recording as Ctrl-C does: what arrived is kept.
  CliHost::CatchTermination();
  // The working file of this run, beside nothing of the user's.
  ScratchWorkFile work(s.state, "tarvelo-record");
  if (!work.created()) return Fail(s.state, kMessageFileNotCreated);

  const AudioFormat format = DecodeFormatCode(code);
  // --listen: the live analysis hears the input meanwhile, as with the window's panel open.
  if (args.has("listen")) {
    const int listening = StartListening(s.state, PcmFormat{format.channels, format.sampleRate, format.bitsPerSample});
    if (listening != 0) return Fail(s.state, listening);
  }
  StartRecording(s.state, format.channels, format.bitsPerSample, format.sampleRate, [] { return true; });
  QTimer::singleShot(ms, [&s] { StopAudio(s.state); });
  RunWhileBusy(s);
  int result = FirstBoxMessage(s.state, s.host);
  const std::int64_t dataSize = s.state.document.dataChunk.size;
  const std::int32_t sampleCount = s.state.document.sampleCount;
  // A full disk (2006) and a failing device end the recording with what was written: it is
  // kept like a stopped one.
  const bool kept =
      result == 0 || result == kMessageNoSound || result == kMessageDiskFull || result == kMessageRecordingCutShort;
  std::string message = ErrorText(s.state, result);
  if (kept) {
    const int copied = CopyWorkFile(s.state, out);
    if (copied != kCopyDone && result == 0) {
      result = CopyResultMessage(copied);
      message = CopyResultText(s.state, copied, out);
    }
  }
  ResetDocument(s.state);
  work.Unlink();  // before printing: a closed pipe ends the process there
  if (!kept) return Fail(s.state, result);
  Print("result", std::to_string(result));
  Print("sampleCount", std::to_string(result == kMessageNoSound ? 0 : sampleCount));
  Print("dataSize", std::to_string(dataSize));
  if (result != 0) Print("message", message);
  return result == 0 ? 0 : 1;
}

// One line of the live read-out: levels over the last 100 ms in dBFS (one figure per
// channel, separated by commas), the frequency in Hz (0 for none) and its note ("-").
std::string ListenLine(const LiveAnalysis& a, int tick) {
  std::ostringstream line;
  line << std::fixed << std::setprecision(1) << "time=" << std::setprecision(3) << tick * 0.1 << std::setprecision(1);
  const std::int32_t frames = a.sampleRate / 10;
  for (const char* key : {"peak", "rms"}) {
    line << ' ' << key << '=';
    for (int c = 0; c < a.channels; ++c) {
      const LiveLevel level = MeasureLevel(a, c, frames);
      line << (c > 0 ? "," : "") << (key[0] == 'p' ? level.peakDb : level.rmsDb);
    }
  }
  const double hz = EstimateFrequency(a);
  const Tuning tuning = TuneTo(hz);
  line << std::setprecision(2) << " frequency=" << hz << " note=" << (tuning.note.empty() ? "-" : tuning.note);
  return line.str();
}

int Listen(const Arguments& args) {
  const int code = ParseInt(args.get("format").value_or("0"), "--format");
  if (code < 0 || code > 11) throw UsageError{TR_TEXT("Cli", "--format debe ser 0..11")};
  const int ms = ParseInt(args.require("ms"), "--ms");
  if (ms < 0) throw UsageError{TR_TEXT("Cli", "--ms debe ser 0 o más")};
  AudioSession s(args);
  CliHost::CatchTermination();  // SIGTERM ends it as Ctrl-C does
  const AudioFormat f = DecodeFormatCode(code);
  const int result = StartListening(s.state, PcmFormat{f.channels, f.sampleRate, f.bitsPerSample});
  if (result != 0) return Fail(s.state, result);
  int tick = 0;
  QTimer lines;
  lines.setTimerType(Qt::PreciseTimer);
  QObject::connect(&lines, &QTimer::timeout, [&] {
    // Ctrl-C ends it early, as "Parar" does; so does a device that stops working.
    if (s.host.PollAbort() || !IsListening(s.state)) {
      QCoreApplication::exit(0);
      return;
    }
    std::cout << ListenLine(s.state.audio.listening.analysis, ++tick) << '\n' << std::flush;
    if (tick * 100 >= ms) QCoreApplication::exit(0);
  });
  lines.start(100);
  if (ms >= 100) QCoreApplication::exec();
  const bool lost = !IsListening(s.state);
  StopListening(s.state);
  Settle();
  if (lost) return Fail(s.state, kMessageListeningCutShort);
  Print("result", "0");
  return 0;
}

// Runs a command under a QCoreApplication, whose event loop carries the devices' notices.
int RunUnderApplication(int (*command)(const Arguments&), const Arguments& args) {
  int argc = 1;
  char name[] = "tarvelo-cli";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  EndAudioCommand(command(args));  // a usage error thrown before any device opened unwinds as usual
}

int RunPlay(const Arguments& args) { return RunUnderApplication(Play, args); }
int RunRecord(const Arguments& args) { return RunUnderApplication(Record, args); }
int RunListen(const Arguments& args) { return RunUnderApplication(Listen, args); }

const Registration play{{"play", kPlayUsage, {}, RunPlay}};
const Registration record{{"record", kRecordUsage, {"listen"}, RunRecord}};
const Registration listen{{"listen", kListenUsage, {}, RunListen}};

}  // namespace

}  // namespace tarvelo::cli
