// The sound server stops and comes back while the program runs: the next stream must
// work without a restart of the program. Runs its own private server (in a runtime folder
// of its own, so that the shared one of tools/test stays up) and kills it midway.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>

#include "platform/qt/qt_wave_audio.h"
#include "support/test_state.h"

namespace tarvelo::test {
namespace {

class PrivateServer {
 public:
  explicit PrivateServer(const TempDir& dir) : runtime_(dir.file("run")) {
    std::filesystem::create_directories(runtime_ + "/pulse");
    ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    ::setenv("PULSE_RUNTIME_PATH", (runtime_ + "/pulse").c_str(), 1);
    ::setenv("PULSE_SERVER", ("unix:" + runtime_ + "/pulse/native").c_str(), 1);
  }
  ~PrivateServer() { Stop(); }
  bool Start() {
    pid_ = ::fork();
    if (pid_ == 0) {
      const std::string log = runtime_ + "/pulse.log";
      std::freopen(log.c_str(), "a", stdout);
      std::freopen(log.c_str(), "a", stderr);
      ::execlp("pulseaudio", "pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "--system=false",
               "-n", "--load=module-native-protocol-unix", "--load=module-null-sink sink_name=restart_null norewinds=1",
               "--load=module-remap-source source_name=restart_input master=restart_null.monitor",
               "--load=module-always-sink", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    for (int i = 0; i < 50; ++i) {
      int code = 0;
      RunCommand("pactl info >/dev/null 2>&1", &code);
      if (code == 0) {
        RunCommand("pactl set-default-source restart_input >/dev/null 2>&1");
        RunCommand("pactl set-default-sink restart_null >/dev/null 2>&1");
        return true;
      }
      QThread::msleep(100);
    }
    return false;
  }
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);  // as a crash: nothing said to the clients
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  std::string runtime_;
  pid_t pid_ = -1;
};

void RunEvents(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
}

// Opens the input, lets it fill buffers for a while and counts the data notices.
int InputBlocks(WaveAudio& audio) {
  std::vector<std::uint8_t> memory(4410);
  WaveHeader header{memory.data(), std::int32_t(memory.size()), 0, 0};
  int blocks = 0;
  WaveInput* raw = nullptr;
  auto input = audio.OpenInput(PcmFormat{1, 22050, 16}, [&](WaveNotice n) {
    if (n != WaveNotice::InputData) return;
    ++blocks;
    header.bytesRecorded = 0;
    if (raw != nullptr) raw->AddBuffer(header);
  });
  if (!input) return -1;
  raw = input.get();
  input->AddBuffer(header);
  if (!input->Start()) return -2;
  RunEvents(500);
  raw = nullptr;
  input.reset();
  RunEvents(100);
  return blocks;
}

TEST(RealSoundServer, TheNextStreamWorksAfterTheServerRestarts) {
  if (!HaveProgram("pulseaudio") || !HaveProgram("pactl")) GTEST_SKIP() << "no PulseAudio";
  TempDir dir;
  PrivateServer server(dir);
  ASSERT_TRUE(server.Start());
  gui::QtWaveAudio audio;
  EXPECT_GT(InputBlocks(audio), 2);

  // Away for longer than the backend's one retry: it had given up.
  server.Stop();
  RunEvents(300);
  EXPECT_LT(InputBlocks(audio), 1) << "no server: nothing comes";
  RunEvents(4000);
  ASSERT_TRUE(server.Start());
  EXPECT_GT(InputBlocks(audio), 2) << "the server is back: the next stream works";
  EXPECT_NE(audio.OpenOutput(PcmFormat{1, 11025, 8}, [](WaveNotice) {}), nullptr);

  // Back at once, before the backend's own retry: the open waits for it.
  server.Stop();
  RunEvents(200);
  ASSERT_TRUE(server.Start());
  EXPECT_GT(InputBlocks(audio), 2);
}

}  // namespace
}  // namespace tarvelo::test
