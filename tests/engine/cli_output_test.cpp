// tarvelo-cli's files: every input must be a regular file, every -o is replaced only by a
// whole, uninterrupted result and never through a link, and a closed pipe or a signal leaves
// nothing of the command's own behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "import/text_file_preview.h"
#include "import/text_import.h"
#include "platform/replacing_file.h"
#include "score/score_language.h"
#include "support/test_state.h"
#include "support/wav_builder.h"

namespace tarvelo {
namespace {

using test::ReadBytes;
using test::RunCommand;
using test::WriteBytes;

const std::string kCli = TARVELO_CLI_PATH;
const std::vector<std::uint8_t> kOld{'o', 'l', 'd'};

bool CliPlays() { return RunCommand(kCli + " --help 2>&1").find("\n  play ") != std::string::npos; }

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::set<std::string> Temporaries(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kReplacingFilePrefix, 0) == 0) names.insert(name);
  }
  return names;
}

// Replaces IN and OUT in a command's words.
std::string With(std::string words, const std::string& in, const std::string& out) {
  for (auto [key, value] : {std::pair{"IN", in}, std::pair{"OUT", out}})
    if (auto at = words.find(key); at != std::string::npos) words.replace(at, std::string_view(key).size(), value);
  return words;
}

// Every subcommand that reads a file, with that file as IN (and its output, if any, OUT).
std::vector<std::string> ReadingCommands() {
  std::vector<std::string> commands{
      "import --format 0 --text IN -o OUT",
      "song --format 0 --score IN -o OUT",
      "synth-partials --format 0 --ms 10 --table IN -o OUT",
      "score --rate 11025 IN",
      "info IN",
      "readout IN --mode 0 --anchor 0 --end 0",
      "fourier IN --view 0 --channel 1 --from 0 --to 10 --K 2 -o OUT",
      "fourier-read IN",
      "spectrum IN --from 0 --count 2",
      "spectrogram IN -o OUT",
      "pitch IN",
  };
  if (CliPlays()) commands.push_back("play IN");
  return commands;
}

TEST(CliInputs, NotARegularFileIsRefusedAtOnceAndTheOutputKept) {
  test::TempDir dir;
  const std::string fifo = dir.file("tubo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& input : {fifo, std::string("/dev/zero")}) {
    for (const std::string& command : ReadingCommands()) {
      const std::string out = dir.file("out.wav");
      WriteBytes(out, kOld);
      int code = -1;
      // A pipe would block and /dev/zero never end: the time limit only catches that fault.
      const std::string printed = RunCommand("timeout 20 " + kCli + " " + With(command, input, out) + " 2>&1", &code);
      EXPECT_EQ(code, 1) << command << " " << input << ": " << printed;
      EXPECT_EQ(printed, "result=2103\nmessage=" + input +
                             " no es un archivo normal (es un dispositivo, una tubería o un socket) y no se lee.\n")
          << command;
      EXPECT_EQ(ReadBytes(out), kOld) << command << " " << input;
    }
  }
  EXPECT_TRUE(Temporaries(dir.path()).empty());
}

// The readers behind the window's "&Abrir..." and the streaming import and song refuse the
// same paths at once, whoever calls them.
TEST(CliInputs, TheTextReadersRefuseWhatIsNoRegularFile) {
  test::TempDir dir;
  const std::string fifo = dir.file("tubo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/zero"), dir.path().string()}) {
    FileTextSource text;
    EXPECT_FALSE(text.Open(path)) << path;
    FileScoreText score;
    EXPECT_FALSE(score.Open(path)) << path;
    EXPECT_FALSE(PreviewTextFile(path, 10)) << path;
  }
}

// A job that fails, for its input or on the way, leaves the old output as it was.
TEST(CliOutputs, AFailedJobLeavesTheOldOutput) {
  test::TempDir dir;
  WriteBytes(dir.file("malo.txt"), {'1', '\n', 'x', '\n', '3', '\n'});
  WriteBytes(dir.file("nota.txt"), {'1', '\n', '1', '0', '0', '\n', '6', '0', '\n', 'l', 'a', '9', ',', 'n', '\n'});
  WriteBytes(dir.file("linea.txt"), {'1', '\n'});
  WriteBytes(dir.file("tabla.txt"), {'4', '4', '0', '\n'});
  const struct {
    const char* command;
    const char* result;  // the first line printed
  } rows[] = {
      {"synth-expr --format 0 --ms 100 --c1 1/X -o OUT", "result=2041"},
      {"synth-expr --format 1 --ms 100 --c1 100 -o OUT", "result=2040"},
      {"import --format 0 --text IN/malo.txt -o OUT", "result=-1"},
      {"import --format 0 --text IN/none.txt -o OUT", "result=2029"},
      {"song --format 0 --score IN/nota.txt -o OUT", "result=-1"},
      {"song --format 0 --score IN/linea.txt -o OUT", "result=0"},  // one line: nothing produced
      {"synth-partials --format 0 --ms 100 --table IN/tabla.txt -o OUT", "result=228"},
  };
  for (const auto& row : rows) {
    const std::string out = dir.file("out.wav");
    WriteBytes(out, kOld);
    const std::string printed = RunCommand(kCli + " " + With(row.command, dir.path().string(), out) + " 2>&1");
    EXPECT_EQ(FirstLine(printed), row.result) << row.command << ": " << printed;
    EXPECT_EQ(ReadBytes(out), kOld) << row.command;
  }
  EXPECT_TRUE(Temporaries(dir.path()).empty());
}

TEST(CliOutputs, ALinkIsRefusedForEveryOutput) {
  test::TempDir dir;
  const std::string victim = dir.file("notes.txt");
  const std::vector<std::uint8_t> precious{'m', 'i', 'o'};
  WriteBytes(victim, precious);
  WriteBytes(dir.file("t.txt"), {'1', '\n', '2', '\n'});
  WriteBytes(dir.file("s.txt"), {'1', '\n', '1', '0', '0', '\n', '6', '0', '\n', 'l', 'a', '3', ',', 'n', '\n'});
  WriteBytes(dir.file("p.txt"), {'4', '4', '0', '\t', '1', '0', '0', '\n', '0', '\t', '0', '\n'});
  test::WriteBytes(dir.file("tono.wav"), test::WavBuilder().Format(1, 11025, 8).Data(std::vector<std::uint8_t>(200, 128)).Bytes());
  const std::string link = dir.file("x.wav");
  std::filesystem::create_symlink(victim, link);
  std::vector<std::string> commands{
      "synth-expr --format 0 --ms 10 --c1 X -o OUT",
      "synth-partials --format 0 --ms 10 --table IN/p.txt -o OUT",
      "import --format 0 --text IN/t.txt -o OUT",
      "song --format 0 --score IN/s.txt -o OUT",
      "fourier IN/tono.wav --view 0 --channel 1 --from 0 --to 10 --K 2 -o OUT",
  };
  if (CliPlays()) commands.push_back("record --format 0 --ms 10 -o OUT");  // refused before recording
  for (const std::string& command : commands) {
    int code = -1;
    const std::string printed = RunCommand(kCli + " " + With(command, dir.path().string(), link) + " 2>&1", &code);
    EXPECT_EQ(code, 1) << command;
    const std::string refusal = "result=2101\nmessage=" + link +
                                " es un enlace simbólico. Por seguridad no se guarda nada a través de un enlace; "
                                "elija otro nombre.\n";
    EXPECT_EQ(printed.substr(0, refusal.size()), refusal) << command;
    EXPECT_EQ(ReadBytes(victim), precious) << command;
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << command;
  }
  // Nor is anything recorded for a name it could not be handed over to.
  if (CliPlays()) {
    const std::string printed = RunCommand(kCli + " record --format 0 --ms 60000 -o " + dir.file("no/x.wav") + " 2>&1");
    EXPECT_EQ(printed, "result=2016\nmessage=No puedo guardar el archivo.\n");
  }
}

// Starts the CLI with its output into a file; the process id.
pid_t Start(const std::vector<std::string>& words, const std::string& printed) {
  const pid_t child = ::fork();
  if (child == 0) {
    const int fd = ::open(printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, 1);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 2);
    std::vector<char*> argv;
    std::vector<std::string> copy = words;
    for (auto& w : copy) argv.push_back(w.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return child;
}

// Ctrl-C, SIGTERM or SIGKILL at random moments of a song: an interrupted job says so and
// leaves the old output; a finished one leaves the whole new one; a killed one one of the
// two, and the next run removes the temporary it left.
TEST(CliOutputs, SignalsAtRandomMomentsLeaveTheOldOutputOrTheWholeNewOne) {
  test::TempDir dir;
  std::string score = "1\n10000\n120\n";
  for (int i = 0; i < 800; ++i) score += i % 2 == 0 ? "la3,negra\n" : "do4,corchea\n";
  WriteBytes(dir.file("s.txt"), std::vector<std::uint8_t>(score.begin(), score.end()));
  const std::string out = dir.file("out.wav"), printed = dir.file("printed.txt");
  const std::vector<std::string> words{kCli, "song", "--format", "11", "--score", dir.file("s.txt"), "-o", out};
  auto wait = [](pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
  };
  // How long one run takes at the fastest (the first run may be slowed by a cold cache).
  auto took = std::chrono::microseconds::max();
  for (int run = 0; run < 3; ++run) {
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(wait(Start(words, printed)), 0);
    took = std::min(took, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
  }
  const auto whole = ReadBytes(out);
  ASSERT_GT(whole.size(), 2'000'000u);

  std::mt19937 random(7);
  constexpr int kRounds = 6;
  for (int signal : {SIGINT, SIGTERM, SIGKILL}) {
    int interrupted = 0;
    for (int round = 0; round < kRounds; ++round) {
      WriteBytes(out, kOld);
      const pid_t child = Start(words, printed);
      // Once the job has made its temporary file it catches the signals and is still at
      // work; from there the moments spread over the rest of a run, the first one at once.
      for (int look = 0; look < 100000 && Temporaries(dir.path()).empty(); ++look)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
      const double from = double(round) / kRounds, to = double(round + 1) / kRounds;
      std::this_thread::sleep_for(took * (round == 0 ? 0.0 : std::uniform_real_distribution<double>(from, to)(random)));
      ::kill(child, signal);
      const int status = wait(child);
      const auto bytes = ReadBytes(out);
      const std::string said = test::RunCommand("cat " + printed);
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        EXPECT_EQ(bytes, whole) << signal << " " << round;
        continue;
      }
      if (WIFSIGNALED(status)) {  // SIGKILL, or a signal before the command began to catch it
        interrupted += signal == SIGKILL;
        EXPECT_TRUE(bytes == kOld || bytes == whole) << round << ": " << bytes.size() << " bytes";
        if (signal != SIGKILL) EXPECT_EQ(bytes, kOld);
        continue;
      }
      ++interrupted;
      EXPECT_EQ(WEXITSTATUS(status), 1) << signal << " " << round;
      EXPECT_EQ(said, "result=2043\nmessage=Proceso de síntesis interrumpido por el usuario\n") << signal;
      EXPECT_EQ(bytes, kOld) << signal << " " << round;
      EXPECT_TRUE(Temporaries(dir.path()).empty()) << signal << " " << round;
    }
    EXPECT_GT(interrupted, 0) << signal << ": no signal came while the song was made";
  }
  ASSERT_EQ(wait(Start(words, printed)), 0);
  EXPECT_EQ(ReadBytes(out), whole);
  EXPECT_TRUE(Temporaries(dir.path()).empty()) << "the next run removes what a killed one left";
}

// info | head: the pipe closes while info still prints, and the converted copy it read the
// 24-bit sound from is gone already.
TEST(CliOutputs, AClosedPipeLeavesNoConvertedCopy) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.file("tmp"));
  std::vector<std::uint8_t> samples;
  for (int i = 0; i < 3 * 200000; ++i) samples.push_back(std::uint8_t(i * 7));
  WriteBytes(dir.file("t24.wav"), test::WavBuilder().Format(1, 48000, 24, 16).Data(samples).Bytes());
  const std::string printed =
      RunCommand("TMPDIR=" + dir.file("tmp") + " " + kCli + " info " + dir.file("t24.wav") + " --summary --view 0 | head -1");
  EXPECT_EQ(printed, "result=0\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("tmp")));
}

}  // namespace
}  // namespace tarvelo
