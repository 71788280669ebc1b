// tarvelo-cli synth-expr, synth-partials, fourier and fourier-read end to end, with sox as an
// independent reader of the synthesised files.
#include <gtest/gtest.h>

#include <fstream>

#include "support/test_state.h"

namespace tarvelo {
namespace {

using test::RunCommand;

std::string Cli(const std::string& args, int* code = nullptr) {
  return RunCommand(std::string(TARVELO_CLI_PATH) + " " + args + " 2>&1", code);
}

TEST(SynthCli, ExpressionSynthesisResults) {
  struct Row {
    std::string args;
    int exitCode;
    std::string output;
  } rows[] = {
      {"--format 0 --ms 1000 --c1 '100*SIN(2*PI*440*X/11025)'", 0,
       "result=0\ndurationMs=1000\nsampleCount=11025\ndataSize=11025\n"},
      {"--format 10 --ms 20000 --c1 1", 0, "result=0\ndurationMs=11889\nsampleCount=524288\ndataSize=1048576\n"},
      {"--format 3 --ms 10 --c1 X --c2 '0-X'", 0, "result=0\ndurationMs=10\nsampleCount=110\ndataSize=440\n"},
      {"--format 1 --ms 100 --c1 100", 1,
       "result=2040\nmessage=Error de sintaxis de la función del canal 2\ndurationMs=100\n"},
      {"--format 0 --ms 100 --c1 1/X", 1,
       "result=2041\nmessage=Error de cálculo de la función del canal 1\ndurationMs=100\n"},
  };
  for (const auto& row : rows) {
    test::TempDir dir;
    int code = -1;
    EXPECT_EQ(Cli("synth-expr " + row.args + " -o " + dir.file("out.wav"), &code), row.output) << row.args;
    EXPECT_EQ(code, row.exitCode) << row.args;
  }
}

TEST(SynthCli, SoxReadsTheSynthesisedFiles) {
  if (!test::HaveProgram("sox")) GTEST_SKIP() << "sox is not installed";
  struct Row {
    int format;
    const char* rate;
    const char* channels;
    const char* bits;
    const char* samples;
  } rows[] = {{0, "11025", "1", "8", "5512"}, {7, "22050", "2", "16", "11025"}, {10, "44100", "1", "16", "22050"}};
  for (const auto& row : rows) {
    test::TempDir dir;
    const std::string out = dir.file("s.wav");
    Cli("synth-expr --format " + std::to_string(row.format) + " --ms 500 --c1 '50*SIN(X/9)' --c2 7 -o " + out);
    EXPECT_EQ(RunCommand("sox --i -r '" + out + "'"), std::string(row.rate) + "\n");
    EXPECT_EQ(RunCommand("sox --i -c '" + out + "'"), std::string(row.channels) + "\n");
    EXPECT_EQ(RunCommand("sox --i -b '" + out + "'"), std::string(row.bits) + "\n");
    EXPECT_EQ(RunCommand("sox --i -s '" + out + "'"), std::string(row.samples) + "\n");
  }
}

TEST(SynthCli, PartialSynthesisChecksTheGridAsTheDialogDoes) {
  struct Row {
    std::string table;
    std::string options;
    std::string output;
  } rows[] = {
      {"440\t100\r\n440\t50\r\n0\t0\r\n", "--format 2 --ms 100",
       "result=0\ndurationMs=100\nsampleCount=1102\ndataSize=2204\ncount=2\n"},
      {"440\t100\r\n0\t0\r\n", "--format 10 --ms 5 --envelope 100,100,50,100,100",
       "result=0\ndurationMs=401\nsampleCount=17684\ndataSize=35368\ncount=1\n"},
      {"440\t100\r\n", "--format 2 --ms 100",  // the row after the pasted lines is empty
       "result=228\nmessage=Error de cálculo en la celda\nrow=2\ncolumn=1\n"},
      {"440\t100\r\n0\t5\r\n", "--format 2 --ms 100",
       "result=227\nmessage=Hay una línea en la que no hay dos valores\nrow=2\ncolumn=0\n"},
      {"440\t100\r\n0\t0\r\n", "--format 2 --ms 0", "result=2023\nmessage=El tiempo de síntesis debe de ser mayor que 0.\n"},
      {"440\t100\r\n0\t0\r\n", "--format 2 --ms 100 --envelope 0,0,50,0,0",
       "result=2023\nmessage=El tiempo de síntesis debe de ser mayor que 0.\n"},
  };
  for (const auto& row : rows) {
    test::TempDir dir;
    const std::string table = dir.file("table.txt");
    std::ofstream(table, std::ios::binary) << row.table;
    EXPECT_EQ(Cli("synth-partials " + row.options + " --table " + table + " -o " + dir.file("p.wav")), row.output)
        << row.options;
  }
}

TEST(SynthCli, FourierRoundTripThroughTheExchangeFile) {
  test::TempDir dir;
  const std::string wave = dir.file("tone.wav");
  const std::string exchange = dir.file("~FOUCOE.TMP");
  // 441 samples per period at 44100 Hz: harmonic 1 of 441 columns is 100 Hz.
  Cli("synth-expr --format 10 --ms 1000 --c1 '8000*SIN(2*PI*X/441)' -o " + wave);
  int code = -1;
  const std::string lines = Cli("fourier " + wave + " --view 0 --channel 1 --from 441 --to 0 --K 3", &code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(lines.substr(0, 18), "44100\n16\n3\n100\n799");  // a(1) just under 8000
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 15);
  EXPECT_EQ(Cli("fourier " + wave + " --view 0 --channel 1 --from 0 --to 441 --K 3 -o " + exchange),
            "result=0\nlines=15\n");
  const std::string read = Cli("fourier-read " + exchange, &code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(read.substr(0, read.find("partial=")),
            "result=0\nformatCode=10\nsampleRate=44100\nbitsPerSample=16\nK=3\n");
  EXPECT_NE(read.find("partial=1 100 799"), std::string::npos) << read;
  EXPECT_NE(read.find("partial=6 300 "), std::string::npos) << read;
  EXPECT_EQ(Cli("fourier " + wave + " --view 0 --channel 1 --from 5 --to 6 --K 3"),
            "result=2522\nmessage=Es necesario seleccionar como mínimo un intervalo de 2 muestras.\n");
  EXPECT_EQ(Cli("fourier " + wave + " --view 0 --channel 1 --from 0 --to 60 --K 201"),
            "result=2529\nmessage=El valor no está en el rango de 1 a 200\n");
  EXPECT_EQ(Cli("fourier-read " + dir.file("none"), &code),
            "result=2036\nmessage=No puedo abrir el archivo de intercambio con los coeficientes de Fourier.\n");
  EXPECT_EQ(code, 1);
}

}  // namespace
}  // namespace tarvelo
