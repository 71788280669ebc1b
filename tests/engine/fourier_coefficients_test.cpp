// Fourier coefficients of tiny known signals, the exchange file's text and its reader.
#include <gtest/gtest.h>

#include <filesystem>

#include <cmath>
#include <fstream>

#include "analysis/fourier.h"
#include "document/number_text.h"
#include "support/test_state.h"

namespace tarvelo {
namespace {

constexpr double kPi = 3.14159265358979323846;

SineTable Table() {
  SineTable t;
  BuildSineTable(t);
  return t;
}

// amplitude x sin or cos of `periods` whole periods over n intervals, n + 1 samples.
std::vector<std::int32_t> Wave(int n, int periods, double amplitude, bool cosine) {
  std::vector<std::int32_t> x(std::size_t(n) + 1);
  for (int i = 0; i <= n; ++i) {
    const double angle = 2 * kPi * periods * i / n;
    x[std::size_t(i)] = std::int32_t(std::lround(amplitude * (cosine ? std::cos(angle) : std::sin(angle))));
  }
  return x;
}

TEST(FourierCoefficients, PureSineAndCosineLandOnTheirHarmonic) {
  // The table steps 1/1000 of a period, so each coefficient is within about 2 pi / 1000 of
  // the amplitude: 1 % of it is the tolerance, for the coefficient and for all the others.
  struct Row {
    int n, harmonic;
    bool cosine;
  } rows[] = {{400, 1, false}, {400, 3, false}, {441, 2, true}, {1000, 5, true}, {4096, 7, false}};
  const SineTable table = Table();
  constexpr double kAmplitude = 10000, kTolerance = 100;
  for (const auto& row : rows) {
    const auto c = ComputeFourierCoefficients(table, Wave(row.n, row.harmonic, kAmplitude, row.cosine), 44100, 10);
    ASSERT_EQ(c.size(), 10u);
    for (int k = 1; k <= 10; ++k) {
      const auto& ck = c[std::size_t(k - 1)];
      const double onSine = !row.cosine && k == row.harmonic ? kAmplitude : 0;
      const double onCosine = row.cosine && k == row.harmonic ? kAmplitude : 0;
      EXPECT_NEAR(ck.sine, onSine, kTolerance) << row.n << " k=" << k;
      EXPECT_NEAR(ck.cosine, onCosine, kTolerance) << row.n << " k=" << k;
      EXPECT_DOUBLE_EQ(ck.frequency, k * 44100.0 / row.n);
    }
  }
}

TEST(FourierCoefficients, TwoIntervalsUseTheMiddleSampleForTheSine) {
  const SineTable table = Table();
  const std::vector<std::int32_t> x{7, 100, -3};
  const auto c = ComputeFourierCoefficients(table, x, 11025, 1);
  ASSERT_EQ(c.size(), 1u);
  // angle pi: the entry just below half the table period.
  EXPECT_DOUBLE_EQ(c[0].sine, SineLookup(table, kPi) * 100);
  EXPECT_NEAR(c[0].sine, 0, 1);
  EXPECT_NEAR(c[0].cosine, (7 / 2.0 - 100 - 3 / 2.0), 0.01);
  EXPECT_DOUBLE_EQ(c[0].frequency, 5512.5);
}

TEST(FourierCoefficients, LookupOfAWholePeriodIsTheLastEntry) {
  const SineTable table = Table();
  EXPECT_EQ(CosineLookup(table, 0), 1.0);
  EXPECT_EQ(CosineLookup(table, 2 * kPi), table.cosine[999]);
  EXPECT_EQ(CosineLookup(table, 3 * 2 * kPi), table.cosine[999]);
  EXPECT_EQ(SineLookup(table, kPi / 2), table.sine[249]);
  EXPECT_LT(table.cosine[999], 1.0);
}

TEST(FourierCoefficients, ViewColumnsInEitherOrderAndEitherChannel) {
  const SineTable table = Table();
  ViewState view;
  const auto wave = Wave(200, 2, 5000, false);
  for (std::size_t i = 0; i < wave.size(); ++i) {
    view.values1[100 + i] = wave[i];
    view.values2[100 + i] = -wave[i];
  }
  const auto forward = ComputeViewFourier(table, view, 1, 100, 300, 22050, 3);
  const auto backward = ComputeViewFourier(table, view, 1, 300, 100, 22050, 3);
  const auto second = ComputeViewFourier(table, view, 2, 100, 300, 22050, 3);
  ASSERT_EQ(forward.size(), 3u);
  ASSERT_EQ(backward.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(forward[k].sine, backward[k].sine);
    EXPECT_EQ(forward[k].cosine, backward[k].cosine);
    EXPECT_EQ(second[k].sine, -forward[k].sine);
  }
  EXPECT_NEAR(forward[1].sine, 5000, 50);
  EXPECT_TRUE(ComputeViewFourier(table, view, 1, 100, 101, 22050, 3).empty());  // fewer than 2 intervals
}

TEST(FourierCoefficients, CommandChecks) {
  struct Selection {
    int mode, anchor, end;
    int message, channel, s, e;
  } selections[] = {
      {1, 10, 50, 0, 1, 10, 50}, {2, 50, 10, 0, 2, 10, 50}, {10, 7, 9, 0, 1, 7, 9},
      {20, 10, 50, 2521, 1, 0, 0}, {0, 10, 50, 2521, 1, 0, 0}, {10, 7, 8, 2522, 1, 7, 8},
  };
  for (const auto& row : selections) {
    ViewState view;
    view.selectionMode = row.mode;
    view.selectionAnchor = row.anchor;
    view.selectionEnd = row.end;
    const FourierSelection got = CheckFourierSelection(view);
    EXPECT_EQ(got.message, row.message) << row.mode;
    if (row.message != 2521) {
      EXPECT_EQ(got.channel, row.channel);
      EXPECT_EQ(got.s, row.s);
      EXPECT_EQ(got.e, row.e);
    }
  }
  struct Count {
    const char* text;
    int message;
    std::int32_t count;
  } counts[] = {{"200", 0, 200}, {"1", 0, 1}, {"abc", 2529, -1}, {"0", 2529, 0}, {"201", 2529, 201}, {"", 2529, -1},
                {"2,5", 2529, -1},
                // read as every typed integer field reads: blanks only before it, hexadecimal too
                {" 20", 0, 20}, {"20 ", 2529, -1}, {"\t20", 2529, -1}, {"$14", 0, 20}, {"-3", 2529, -3}};
  for (const auto& row : counts) {
    std::int32_t count = -1;
    EXPECT_EQ(CheckFourierCoefficientCount(row.text, count), row.message) << row.text;
    EXPECT_EQ(count, row.count) << row.text;
  }
}

TEST(FourierCoefficients, FrequencyText) {
  struct Row {
    double value;
    const char* text;
  } rows[] = {
      {100, "100"},
      {11025.0 / 4096, "2,69165039062500"},
      {1.0 / 3, "0,333333333333333"},
      {2.0 / 3, "0,666666666666667"},
      {0.0000001, "0,0000001"},
      {123456789012345678.0, "123456789012346000"},
      {5512.5, "5512,5"},
      {44100.0 / 7, "6300"},
      {-2.5, "-2,5"},
      {0, "0"},
  };
  for (const auto& row : rows) {
    std::string expected = row.text;
    if (expected.find(',') != std::string::npos)
      while (expected.back() == '0') expected.pop_back();
    EXPECT_EQ(FrequencyText(row.value), expected) << row.value;
  }
}

TEST(FourierCoefficients, ExchangeFileOfThreeHarmonics) {
  test::TempDir dir;
  test::TestSession s;
  const auto c = ComputeFourierCoefficients(s.state.sineTable, Wave(441, 1, 1000, false), 44100, 3);
  const auto lines = FourierExchangeLines(44100, 16, c);
  ASSERT_EQ(lines.size(), 15u);
  const std::vector<std::string> head{"44100", "16", "3", "100"};
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4), head);
  EXPECT_EQ(lines[5], "100");
  EXPECT_EQ(lines[7], "200");
  EXPECT_EQ(lines[13], "300");
  EXPECT_EQ(lines[4], NumberText(c[0].sine));
  EXPECT_EQ(lines[14], NumberText(c[2].cosine));

  const std::string path = dir.file(kFourierExchangeName);
  ASSERT_EQ(WriteFourierExchangeFile(s.state, path, lines), 0);
  const auto bytes = test::ReadBytes(path);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.substr(0, 16), "44100\r\n16\r\n3\r\n10");
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");

  test::TestSession second;
  std::int32_t count = 0;
  ASSERT_EQ(ReadFourierExchangeFile(second.state, path, count), 0);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(second.state.document.formatCode, 10);  // 44100 Hz, 16 bits, mono
  EXPECT_EQ(second.state.document.sampleRate, 44100);
  EXPECT_EQ(second.state.document.bitsPerSample, 16);
  EXPECT_EQ(second.state.partials.count, 0);
  for (std::size_t j = 1; j <= 6; ++j) {
    EXPECT_DOUBLE_EQ(second.state.partials.frequency[j], 100.0 * double((j + 1) / 2));
    const double coefficient = j % 2 ? c[(j - 1) / 2].sine : c[(j - 1) / 2].cosine;
    EXPECT_NEAR(second.state.partials.amplitude[j], coefficient, 5e-7);
  }
  EXPECT_NEAR(second.state.partials.amplitude[1], 1000, 10);
}

TEST(FourierCoefficients, ReaderRefusals) {
  struct Row {
    const char* text;
    int result;
    std::int32_t formatCode;  // after a successful read
  } rows[] = {
      {"22050\r\n8\r\n1\r\n50\r\n3,5\r\n50\r\n-0,25\r\n", 0, 4},
      // Sounds the program opens but does not write: the next rate up, 16 bits unless 8.
      {"8000\r\n8\r\n0\r\n", 0, 0},
      {"8000\r\n16\r\n0\r\n", 0, 2},
      {"16000\r\n16\r\n0\r\n", 0, 6},
      {"32000\r\n16\r\n0\r\n", 0, 10},
      {"48000\r\n16\r\n0\r\n", 0, 10},
      {"96000\r\n24\r\n0\r\n", 0, 10},
      {"44100\r\n32\r\n0\r\n", 0, 10},
      {"22050\r\n12\r\n0\r\n", 0, 6},
      {"44100\n16\n1\n100\n1\n100\n2\n", 0, 10},
      {"44100\r\n16\r\n1\r\n100\r\n1\r\n100\r\n", 2036, 0},  // a line missing
      {"44100\r\n16\r\n", 2036, 0},
      {"44100\r\nabc\r\n1\r\n100\r\n1\r\n100\r\n2\r\n", 2036, 0},
      {"44100\r\n16\r\n1\r\n100\r\n1.5\r\n100\r\n2\r\n", 2036, 0},  // a point is no decimal separator
      {"44100\r\n16\r\n1\r\n100\r\n\r\n100\r\n2\r\n", 2036, 0},
      {"44100\r\n16\r\n251\r\n", 2036, 0},  // more than the 500 entries of the table
      {"44100\r\n16\r\n-1\r\n", 2036, 0},
  };
  for (const auto& row : rows) {
    test::TempDir dir;
    test::TestSession s;
    const std::string path = dir.file(kFourierExchangeName);
    std::ofstream(path, std::ios::binary) << row.text;
    s.state.partials.frequency[1] = 77;
    s.state.document.formatCode = 3;
    std::int32_t count = -5;
    EXPECT_EQ(ReadFourierExchangeFile(s.state, path, count), row.result) << row.text;
    if (row.result == 0) {
      EXPECT_EQ(s.state.document.formatCode, row.formatCode) << row.text;
      EXPECT_GE(count, 0);
      EXPECT_TRUE(s.host.boxes.empty());
    } else {
      EXPECT_EQ(s.state.partials.frequency[1], 77) << "nothing is taken from a refused file";
      EXPECT_EQ(s.state.document.formatCode, 3);
      EXPECT_EQ(count, -5);
      ASSERT_EQ(s.host.boxes.size(), 1u);
      EXPECT_EQ(s.host.boxes[0].text,
                "No puedo abrir el archivo de intercambio con los coeficientes de Fourier.");
    }
  }
}

TEST(FourierCoefficients, ReaderTakesTwoHundredFiftyHarmonicsAndAMissingFileIsRefused) {
  test::TempDir dir;
  test::TestSession s;
  std::vector<FourierCoefficient> c(250, FourierCoefficient{10, 1, 2});
  const std::string path = dir.file(kFourierExchangeName);
  ASSERT_EQ(WriteFourierExchangeFile(s.state, path, FourierExchangeLines(11025, 8, c)), 0);
  std::int32_t count = 0;
  ASSERT_EQ(ReadFourierExchangeFile(s.state, path, count), 0);
  EXPECT_EQ(count, 250);
  EXPECT_EQ(s.state.partials.amplitude[500], 2);
  EXPECT_EQ(ReadFourierExchangeFile(s.state, dir.file("none.TMP"), count), 2036);
}

TEST(FourierCoefficients, UnwritableExchangeFileGives2035) {
  test::TempDir dir;
  test::TestSession s;
  EXPECT_EQ(WriteFourierExchangeFile(s.state, dir.file("no/such/dir/x"), {"1"}), 2035);
  ASSERT_EQ(s.host.boxes.size(), 1u);
  EXPECT_EQ(s.host.boxes[0].text, MessageText(s.state, 2035));
}

TEST(FourierCoefficients, ExchangeFileIsReplacedOnlyWhenComplete) {
  test::TempDir dir;
  test::TestSession s;
  const std::string path = dir.file("~FOUCOE.TMP");
  test::WriteBytes(path, {'o', 'l', 'd'});
  ASSERT_EQ(WriteFourierExchangeFile(s.state, path, {"22050", "8", "0"}), 0);
  EXPECT_EQ(test::ReadBytes(path), (std::vector<std::uint8_t>{'2', '2', '0', '5', '0', '\r', '\n', '8', '\r', '\n', '0',
                                                              '\r', '\n'}));
  // A name that cannot be replaced (a directory): 2035, nothing left behind.
  const std::string blocked = dir.file("blocked");
  std::filesystem::create_directory(blocked);
  std::filesystem::create_directory(blocked + "/inside");
  EXPECT_EQ(WriteFourierExchangeFile(s.state, blocked, {"1"}), 2035);
  EXPECT_TRUE(std::filesystem::is_directory(blocked + "/inside"));
  EXPECT_FALSE(std::filesystem::exists(blocked + ".part"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << "only the two names made here";
}

}  // namespace
}  // namespace tarvelo
