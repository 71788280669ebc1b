// tarvelo-cli edit end to end, against sox where sox makes the same edit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/test_state.h"

namespace tarvelo {
namespace {

using test::RunCommand;

// Standard error is joined to the output, so a comparison sees everything the program prints. The
// exit code is stored only if the caller passes a place for it.
std::string Cli(const std::string& args, int* code = nullptr) {
  return RunCommand(std::string(TARVELO_CLI_PATH) + " " + args + " 2>&1", code);
}

// The sample bytes of a WAV file whose data starts at `at`.
std::vector<std::uint8_t> DataFrom(const std::string& path, std::size_t at) {
  auto bytes = test::ReadBytes(path);
  // A file that ends at or before the offset gives an empty list, since an iterator past the end
  // would be undefined.
  return bytes.size() > at ? std::vector<std::uint8_t>(bytes.begin() + std::ptrdiff_t(at), bytes.end())
                           : std::vector<std::uint8_t>{};
}

TEST(EditCli, TrimGainAndInvertGiveSoxsSamples) {
  if (!test::HaveProgram("sox")) GTEST_SKIP() << "sox is not installed";
  test::TempDir dir;
  const std::string in = dir.file("in.wav");
  RunCommand("sox -n -r 44100 -b 16 -c 2 '" + in + "' synth 1 sine 440 sine 661 gain -1");
  const struct {
    const char* ours;
    const char* sox;  // -D: no dither, so that both round the same samples
  } rows[] = {
      {"--trim 1234,5678", "trim 1234s 5678s"},
      {"--gain -7.5", "gain -7.5"},
      {"--gain 4", "gain 4"},  // clips
      {"--invert", "vol -1"},
  };
  // Another kind of sound file, decoded as the opening decodes it.
  const std::string flac = dir.file("otro.flac");
  RunCommand("sox -n -r 44100 -b 16 -c 1 '" + flac + "' synth 0.1 sine 880");
  // 44100 frames plus the 4410 of 0.1 s make 48510. At 4 bytes a frame that is 194040, so the mono
  // sound was brought to the stereo 16-bit form of the file it went into.
  EXPECT_EQ(Cli("edit '" + in + "' -o '" + dir.file("con.wav") + "' --insert 0,'" + flac + "'"),
            "result=0\nsampleCount=48510\ndataSize=194040\n");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ours);
    const std::string ours = dir.file("ours.wav"), theirs = dir.file("theirs.wav");
    int code = -1;
    Cli("edit '" + in + "' -o '" + ours + "' " + row.ours, &code);
    EXPECT_EQ(code, 0);
    RunCommand("sox -D '" + in + "' '" + theirs + "' " + row.sox + " 2>/dev/null");
    // The headers differ in length: the samples start at byte 134 in one file and at byte 44 in
    // the other. Only the sample bytes are compared.
    EXPECT_EQ(DataFrom(ours, 134), DataFrom(theirs, 44));
  }
}

TEST(EditCli, ResultsRefusalsAndASafeOutput) {
  test::TempDir dir;
  const std::string in = dir.file("in.wav"), other = dir.file("otro.wav"), out = dir.file("out.wav");
  // Format 2 is 16-bit mono at 11025 Hz, so 100 ms are 1102 whole frames; the second file has 110
  // frames of 8 bits.
  RunCommand(std::string(TARVELO_CLI_PATH) + " synth-expr --format 2 --ms 100 --c1 'X' -o '" + in + "'");
  RunCommand(std::string(TARVELO_CLI_PATH) + " synth-expr --format 0 --ms 10 --c1 '5' -o '" + other + "'");
  // The numbers are a start and a length in frames. Cutting 1000 of 1102 leaves 102, or 204 bytes,
  // and inserting 110 at the very end gives 1212. Silence from 1100 for 3 would reach 1103, one
  // past the end, and is refused.
  const struct {
    std::string args;
    int exitCode;
    std::string output;
  } rows[] = {
      {"--cut 100,1000", 0, "result=0\nsampleCount=102\ndataSize=204\n"},
      {"--fade-out 0,1102 --channel 1", 0, "result=0\nsampleCount=1102\ndataSize=2204\n"},
      {"--insert 1102,'" + other + "'", 0, "result=0\nsampleCount=1212\ndataSize=2424\n"},
      {"--normalize -3", 0, "result=0\nsampleCount=1102\ndataSize=2204\n"},
      {"--silence 1100,3", 1, "result=2232\nmessage=La selección queda fuera del sonido.\n"},
      {"--trim 5,0", 1, "result=2231\nmessage=Seleccione antes una parte del sonido.\n"},
      {"--gain 200", 1, "result=2238\nmessage=La ganancia ha de ser un número entre -100 y 100 dB.\n"},
  };
  for (const auto& row : rows) {
    int code = -1;
    EXPECT_EQ(Cli("edit '" + in + "' -o '" + out + "' " + row.args, &code), row.output) << row.args;
    EXPECT_EQ(code, row.exitCode) << row.args;
  }
  // A link at -o is refused and what it points to stays; no temporary file is left.
  const std::string target = dir.file("target"), link = dir.file("link.wav");
  test::WriteBytes(target, {9});
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  int code = -1;
  // Twelve characters cover just the result line with its line break, so the message after it is
  // not compared.
  EXPECT_EQ(Cli("edit '" + in + "' -o '" + link + "' --invert", &code).substr(0, 12), "result=2101\n");
  EXPECT_EQ(code, 1);
  EXPECT_EQ(test::ReadBytes(target), (std::vector<std::uint8_t>{9}));
  // The five entries are the two inputs, the output, the target and the link; a temporary file
  // left behind would be a sixth.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 5);
  int usage = -1;
  Cli("edit '" + in + "' -o '" + out + "' --invert --gain 3", &usage);
  // Two edits in one call are a usage error with exit code 2, unlike an edit that is understood
  // but refused, which exits with 1.
  EXPECT_EQ(usage, 2);
}

}  // namespace
}  // namespace tarvelo
